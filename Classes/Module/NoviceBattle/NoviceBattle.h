#pragma once

#include "Module/Interface/INoviceBattle.h"

namespace game {

class NoviceBattle final : public INoviceBattle {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
