#pragma once

#include "Module/Interface/IUIExpeditionwar.h"

namespace game {

class UIExpeditionwar final : public IUIExpeditionwar {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
