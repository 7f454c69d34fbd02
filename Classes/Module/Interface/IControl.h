#pragma once

#include "API/IModule.h"

/// Steers the host by the stick, and sends its normal attack.
class IControl : public IModule {
public:
    /// The last direction of the stick, in degrees.
    virtual int GetJoyStickAngle() = 0;
};

inline IControl* g_control = nullptr;
