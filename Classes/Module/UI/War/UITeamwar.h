#pragma once

#include "Module/Interface/IUITeamwar.h"

namespace game {

class UITeamwar final : public IUITeamwar {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void ChangePlayerExp(tcore::ICore*, IObject*) override {}
};

}  // namespace game
