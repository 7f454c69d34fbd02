#pragma once

#include "Module/Interface/IUIBosswar.h"

namespace game {

class UIBosswar final : public IUIBosswar {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
