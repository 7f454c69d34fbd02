#pragma once

#include "Module/Interface/IUI.h"

namespace game {

class UI final : public IUI {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
