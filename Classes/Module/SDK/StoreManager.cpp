/*
 * Starts purchases through Java; the buyer noted for one is forgotten when the module is
 * destroyed.
 */
#include "Module/SDK/StoreManager.h"

#include "Module/Common/Receipts.h"
#include "engine/io/JavaBridge.h"

namespace game {

StoreManager::~StoreManager() {
    receipts::ForgetBuyer();
}

bool StoreManager::Initialize(tcore::ICore*) {
    g_storemgr = this;
    return true;
}

void StoreManager::InAppPay(const char* productId, const char* orderId) {
    // Comes before the Java call, because native::PaySuccessed() takes the buyer when the receipt
    // arrives.
    receipts::BeginPurchase();
    engine::callJava({"GoogleSDK", "payToGooglePlay", {productId, orderId}});
}

}  // namespace game
