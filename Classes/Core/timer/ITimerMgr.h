#pragma once

#include "API/ITimer.h"

namespace tcore {

/// What the core needs of the keeper of its timers. `ICore` describes starting and killing.
class ITimerMgr {
public:
    virtual ~ITimerMgr() = default;

    virtual void StartTimer(ITimer* owner, int id, long long delay, int count, long long interval, IContext context,
                            const char* file, int line) = 0;
    virtual void KillTimer(ITimer* owner, int id, IContext context) = 0;
    /// Fires every timer that has become due.
    virtual void Loop() = 0;
};

}  // namespace tcore
