#pragma once

#include "API/IModule.h"

/// The platform's store.
class IStoreManager : public IModule {
public:
    /// Starts a purchase. Its receipt arrives, if at all, through `game::native::PaySuccessed`.
    virtual void InAppPay(const char* productId, const char* orderId) = 0;
};

inline IStoreManager* g_storemgr = nullptr;

namespace game {
/// The setting that holds the receipt of a purchase until the server has answered it.
inline constexpr const char* kReceiptSetting = "receipent";
}  // namespace game
