/*
 * Receives values and results from the platform. The setters store launch values for other modules
 * to read, while payments and logins go on to the screens, provided these are up.
 */
#include "API/Natives.h"

#include "API/ICore.h"
#include "API/LaunchSettings.h"
#include "Boot/CheckUpdate.h"
#include "Module/Common/Receipts.h"
#include "Module/Interface/IStoreManager.h"
#include "Module/Interface/IUILogin.h"
#include "Module/Interface/IUIStore.h"
#include "Proto/Framework.pb.h"

namespace game::native {
namespace {

ePlatform PlatformOf(LoginProvider provider) {
    switch (provider) {
        case LoginProvider::WeChat: return ePlatform_Weixin;
        case LoginProvider::QQ: return ePlatform_QQ;
        case LoginProvider::Google: break;
    }
    // Google, and any value outside the enumeration, ends here.
    return ePlatform_Google;
}

/// The platform may call while the boot scene is still up.
bool ScreensAreUp() {
    return g_core && g_core->GetCurrentSceneLayer();
}

}  // namespace

void SetVersion(const std::string& version) {
    CheckUpdate::setVersion(version);
}

void SetSDCard(const std::string& path) {
    tcore::GetCore()->SetExternalStoragePath(path);
}

void SetIdfa(const std::string& advertisingId) {
    // Phone::Initialize() copies this once, so it has to be set before then.
    tcore::GetLaunchSettings().advertisingId = advertisingId;
}

void PaySuccessed(const std::string& receipt) {
    // The receipt is kept before the screens are checked, so a payment that arrives early is still
    // recorded.
    receipts::Keep({.account = receipts::TakeBuyer(), .text = receipt});
    if (ScreensAreUp()) g_uistore->IAPSuccessResponse(receipt.c_str());
}

void OnLoginResponse(LoginProvider provider, const std::string& code) {
    // Unlike a receipt, a login that arrives too early is dropped.
    if (ScreensAreUp()) g_uilogin->LoginWith(PlatformOf(provider), code);
}

}  // namespace game::native
