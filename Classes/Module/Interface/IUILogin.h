#pragma once

#include <string>

#include "API/IModule.h"

enum ePlatform : int;

/// The login screen.
class IUILogin : public IModule {
public:
    /// Each logs in with the provider's code, when `ok`.
    virtual void onTWLoginResponse(bool ok, const char* code) = 0;
    virtual void onFBLoginResponse(bool ok, const char* code) = 0;
    /// Logs in with the code of any provider.
    virtual void LoginWith(ePlatform platform, const std::string& code) = 0;
};

inline IUILogin* g_uilogin = nullptr;

namespace game {
/// What the last login left in the settings. The token is a secret.
inline constexpr const char* kAccountSetting = "account";
inline constexpr const char* kLoginTokenSetting = "login_token";
}  // namespace game
