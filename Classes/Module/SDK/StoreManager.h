#pragma once

#include "Module/Interface/IStoreManager.h"

namespace game {

class StoreManager final : public IStoreManager {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
