#pragma once

#include "API/IContext.h"

namespace tcore {

class ICore;

/// The count of a timer that fires until it is killed.
inline constexpr int kUnlimited = -1;

/// The owner of timers (`ICore::StartTimer`). It must kill them before it goes. `nowMs` is the wall clock.
class ITimer {
public:
    virtual ~ITimer() = default;

    /// Right before the first `OnTimer`.
    virtual void OnStart(ICore* /*core*/, int /*id*/, const IContext& /*context*/, long long /*nowMs*/) {}
    virtual void OnTimer(ICore* core, int id, const IContext& context, long long nowMs) = 0;
    /// Exactly once: `nonviolent` when the count ran out, not when the timer was killed.
    virtual void OnEnd(ICore* /*core*/, int /*id*/, const IContext& /*context*/, bool /*nonviolent*/,
                       long long /*nowMs*/) {}
};

}  // namespace tcore
