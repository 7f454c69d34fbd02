#pragma once

#include "Module/Interface/IUIMatch.h"

namespace game {

class UIMatch final : public IUIMatch {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
