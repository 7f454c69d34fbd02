/*
 * Declares the store module, which keeps no purchase data itself but leaves that to the receipts
 * functions.
 */
#pragma once

#include "Module/Interface/IStoreManager.h"

namespace game {

class StoreManager final : public IStoreManager {
public:
    ~StoreManager() override;

    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore*) override { return true; }
    bool Destroy(tcore::ICore*) override { return true; }

    void InAppPay(const char* productId, const char* orderId) override;
};

}  // namespace game
