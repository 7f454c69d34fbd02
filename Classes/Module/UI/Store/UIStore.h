#pragma once

#include "Module/Interface/IUIStore.h"

namespace game {

class UIStore final : public IUIStore {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void IAPSuccessResponse(const char*) override {}
    std::vector<game::JsonNode> getStoreReward() const override { return {}; }
    void delFirstStoreReward() override {}
    void updateMoney() override {}
};

}  // namespace game
