#pragma once

#include "Module/Interface/IUIInit.h"

namespace game {

/// Takes the game from the boot scene to the login.
class UIInit final : public IUIInit {
public:
    bool Initialize(tcore::ICore*) override { return true; }
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

private:
    void on_application_launched(tcore::ICore* core);
};

}  // namespace game
