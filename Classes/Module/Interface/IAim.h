#pragma once

#include "API/IModule.h"

class IObject;

/// Chooses the target of the host.
class IAim : public IModule {
public:
    /// Picks one first when there is none. Null when no enemy is in range.
    virtual IObject* GetTarget() = 0;
    virtual void CancelTarget() = 0;
    /// In degrees. Without a target, the direction of the stick.
    virtual int GetAngleToTarget() = 0;
};

inline IAim* g_aim = nullptr;
