#pragma once

#include "Module/Interface/IUIStore.h"

namespace game {

class UIStore final : public IUIStore {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
