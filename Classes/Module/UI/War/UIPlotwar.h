#pragma once

#include "Module/Interface/IUIPlotwar.h"

namespace game {

class UIPlotwar final : public IUIPlotwar {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
