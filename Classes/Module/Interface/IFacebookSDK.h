#pragma once

#include <functional>

#include "API/IModule.h"

/// Sharing.
class IFacebookSDK : public IModule {
public:
    /// Both do nothing.
    virtual void FBLogin() = 0;
    virtual void TWLogin() = 0;
    /// Shares a screenshot. After a failed capture, `onShared` waits for the next share that succeeds.
    virtual void SharePic(std::function<void()> onShared) = 0;
    /// The channel makes no difference.
    virtual void ShareUrl(const char* url, int channel) = 0;
};

inline IFacebookSDK* g_fbsdk = nullptr;
