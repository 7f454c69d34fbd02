#pragma once

#include "Module/Interface/IUILogin.h"

namespace game {

class UILogin final : public IUILogin {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
