#pragma once

#include "Module/Interface/IUIChaosWar.h"

namespace game {

class UIChaosWar final : public IUIChaosWar {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void ChangePlayerExp(tcore::ICore*, IObject*) override {}
};

}  // namespace game
