/*
 * Declares a final IUIPlot implementation that adds just the three module life-cycle overrides.
 */
#pragma once

#include "Module/Interface/IUIPlot.h"

namespace game {

class UIPlot final : public IUIPlot {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
