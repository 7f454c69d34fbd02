#pragma once

#include "Module/Interface/IUIDataCount.h"

namespace game {

class UIDataCount final : public IUIDataCount {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
