#pragma once

#include "Module/Interface/IUIChip.h"

namespace game {

class UIChip final : public IUIChip {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
