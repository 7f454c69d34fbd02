#pragma once

#include "Module/Interface/INovice.h"

namespace game {

class Novice final : public INovice {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
