#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Core/timer/ITimerMgr.h"
#include "Core/timer/TimerWheel.h"
#include "Public/TPool.h"
#include "Public/Tools.h"

namespace tcore {

/// Keeps every timer of the game and fires them by the wall clock. Callbacks may start and kill any timer.
class TimerMgr final : public ITimerMgr {
public:
    static constexpr int kTickMs = 5;

    static ITimerMgr* GetInstance();
    /// Forgets every timer, whose owners hear nothing of it, and puts the clock back to before the first pass.
    static void Shutdown();

    void StartTimer(ITimer* owner, int id, long long delay, int count, long long interval, IContext context,
                    const char* file, int line) override;
    void KillTimer(ITimer* owner, int id, IContext context) override;
    void Loop() override;

    /// A timer that has not ended, and where it was started.
    struct Started {
        TimerContext identity;
        std::string_view file;
        int line = 0;
    };
    /// Every timer that has not ended, in no order. For a reader who looks for timers that should have gone.
    std::vector<Started> LiveTimers() const;

private:
    void CatchUpWithClock();
    void Fire(TimerBase& timer);
    void End(TimerBase& timer, bool nonviolent);
    void Reschedule(TimerBase& timer);
    void DropIdentity(const TimerBase& timer);

    TimerWheel m_wheel;
    tlib::TPool<TimerBase, 1, 64> m_pool;
    std::unordered_map<TimerContext, TimerBase*, tools::HashFunc<TimerContext>> m_timers;
    /// The wall clock at the last tick counted; nothing before the first pass.
    std::optional<long long> m_baseMs;
};

}  // namespace tcore
