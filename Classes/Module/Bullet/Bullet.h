#pragma once

#include "Module/Interface/IBullet.h"

namespace game {

class Bullet final : public IBullet {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void RecoverBullet(long long) override {}
};

}  // namespace game
