#pragma once

#include "Module/Interface/IUITanks.h"

namespace game {

class UITanks final : public IUITanks {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
