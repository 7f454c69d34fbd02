#pragma once

#include "Module/Interface/IUIInit.h"

namespace game {

class UIInit final : public IUIInit {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
