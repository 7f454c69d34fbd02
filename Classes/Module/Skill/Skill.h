#pragma once

#include "Module/Interface/ISkill.h"

namespace game {

class Skill final : public ISkill {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
