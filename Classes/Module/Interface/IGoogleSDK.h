#pragma once

#include "API/IModule.h"

/// Signing in with the account provider.
class IGoogleSDK : public IModule {
public:
    /// The code arrives through `game::native::OnLoginResponse`.
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
};

inline IGoogleSDK* g_google = nullptr;
