/*
 * Implements IUIBoss without any state; its lifecycle calls just report success.
 */
#pragma once

#include "Module/Interface/IUIBoss.h"

namespace game {

class UIBoss final : public IUIBoss {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
