#pragma once

#include "Module/Interface/ICamera.h"

namespace game {

class Camera final : public ICamera {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void SetFollow(long long) override {}
};

}  // namespace game
