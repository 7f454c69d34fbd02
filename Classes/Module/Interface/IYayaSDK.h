#pragma once

#include <functional>
#include <string>

#include "API/IModule.h"

/// `url` is where others can play the recording.
using VoiceCallback = std::function<void(bool ok, const std::string& path, const std::string& url)>;

/// Voice messages.
class IYayaSDK : public IModule {
public:
    /// Records until `StopVoice`, uploads, and then calls `onDone`.
    virtual void StartVoice(VoiceCallback onDone) = 0;
    virtual void StopVoice() = 0;
    /// `onDone` may be empty.
    virtual void PlayVoice(const std::string& url, VoiceCallback onDone) = 0;
};

inline IYayaSDK* g_yayasdk = nullptr;
