#pragma once

#include <string>

#include "API/IModule.h"

/// The device.
class IPhone : public IModule {
public:
    /// The advertising id, if the Java side handed one over before the launch.
    virtual std::string GetIDFA() const = 0;
    /// Always empty.
    virtual std::string GetVersion() const = 0;
    /// Makes the screen blink once.
    virtual void Shake() = 0;
};

inline IPhone* g_phone = nullptr;
