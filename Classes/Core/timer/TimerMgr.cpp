/*
 * Turns the wall clock into ticks of 5 ms and calls the owners of the timers that come due.
 * `m_timers` finds a timer by owner, id and context, the wheel orders the waiting ones, and the
 * pool owns their memory. `Loop` counts the ticks once, then takes, fires and either reschedules
 * or frees each due timer. As callbacks may kill the timer being fired, its memory is given back
 * only after they return.
 */
#include "Core/timer/TimerMgr.h"

#include <algorithm>

#include "API/ICore.h"
#include "Core/ServiceSlot.h"
#include "engine/base/Clock.h"

namespace tcore {

ITimerMgr* TimerMgr::GetInstance() {
    return MadeOnFirstUse<TimerMgr>();
}

void TimerMgr::Shutdown() {
    ServiceSlot<TimerMgr>().reset();
}

void TimerMgr::StartTimer(ITimer* owner, int id, long long delay, int count, long long interval, IContext context,
                          const char* file, int line) {
    const TimerContext identity{owner, id, context};
    // Starting a timer that already runs leaves its delay, count and interval as they were. The
    // identity stays taken during `OnEnd`, so a start of the same timer from there is ignored too.
    if (!TCHECK(owner) || m_timers.contains(identity)) return;
    TCHECK(interval > 0 && delay >= 0);

    TimerBase* timer = m_pool.Create();
    if (!timer) return;
    timer->identity = identity;
    // A delay of 3 ms becomes 1 tick, 33 ms becomes 6, and 0 stays 0. Even a zero delay waits for
    // the next tick, so a timer started in a callback does not fire in the same pass.
    timer->expiry = m_wheel.CurrentTick() + (delay > 0 ? std::max(delay / kTickMs, 1LL) : delay / kTickMs);
    // At least one tick, as `Reschedule` divides by it.
    timer->interval = std::max(interval / kTickMs, 1LL);
    timer->count = count;
    timer->file = file;
    timer->line = line;
    m_timers.emplace(identity, timer);
    m_wheel.Schedule(timer);
}

void TimerMgr::KillTimer(ITimer* owner, int id, IContext context) {
    const auto found = m_timers.find({owner, id, context});
    if (found == m_timers.end() || !found->second->valid) return;
    TimerBase& timer = *found->second;
    End(timer, false);
    DropIdentity(timer);
    if (timer.firing) return;  // the pass frees it when its callback returns
    // A valid timer that is not firing waits in one of the wheel's lists, which `Remove` relies
    // on.
    m_wheel.Remove(&timer);
    m_pool.Recover(&timer);
}

void TimerMgr::Loop() {
    CatchUpWithClock();
    while (TimerBase* timer = m_wheel.TakeDue()) {
        Fire(*timer);
        if (timer->valid) {
            Reschedule(*timer);
        } else {
            DropIdentity(*timer);
            m_pool.Recover(timer);
        }
    }
}

std::vector<TimerMgr::Started> TimerMgr::LiveTimers() const {
    std::vector<Started> live;
    for (const auto& [identity, timer] : m_timers) {
        // A timer in the middle of its `OnEnd` is still in the map.
        if (timer->valid) live.push_back({identity, timer->file.c_str(), timer->line});
    }
    return live;
}

void TimerMgr::CatchUpWithClock() {
    const long long now = engine::wallClockMs();
    const long long base = m_baseMs.value_or(now);
    const long long ticks = (now - base) / kTickMs;
    m_wheel.Advance(ticks);
    // Moves on by whole ticks only: after 12 ms it counts 2 ticks and leaves 2 ms for the next
    // pass. When the clock is set back, the wheel stands still and the base follows the clock.
    m_baseMs = base + ticks * kTickMs;
}

void TimerMgr::Fire(TimerBase& timer) {
    const auto& [owner, id, context] = timer.identity;
    timer.firing = true;
    if (!timer.started) {
        owner->OnStart(GetCore(), id, context, engine::wallClockMs());
        timer.started = true;
        TCHECK(timer.valid);
    }
    // A timer killed in its `OnStart` gets no `OnTimer`.
    if (timer.valid) {
        owner->OnTimer(GetCore(), id, context, engine::wallClockMs());
        // A negative count is never lowered, so such a timer runs until it is killed.
        if (timer.count > 0) --timer.count;
    }
    timer.firing = false;
    if (timer.valid && timer.count == 0) End(timer, true);
}

void TimerMgr::End(TimerBase& timer, bool nonviolent) {
    const auto& [owner, id, context] = timer.identity;
    // Cleared before the callback, so a `KillTimer` from within `OnEnd` returns early and does not
    // end the timer twice.
    timer.valid = false;
    owner->OnEnd(GetCore(), id, context, nonviolent, engine::wallClockMs());
}

void TimerMgr::Reschedule(TimerBase& timer) {
    timer.expiry += timer.interval;
    // After a stall the timer fires once more and stays on its grid; the firings in between are skipped.
    const long long behind = m_wheel.CurrentTick() - timer.expiry;
    // At tick 100, with expiry 20 and interval 30, the expiry goes to 50 and then to 80. That is
    // past, so the timer fires once more in this pass and then waits for 110.
    if (behind >= timer.interval) timer.expiry += behind / timer.interval * timer.interval;
    m_wheel.Schedule(&timer);
}

void TimerMgr::DropIdentity(const TimerBase& timer) {
    // A timer that killed itself may have a successor of the same identity by now.
    const auto found = m_timers.find(timer.identity);
    if (found != m_timers.end() && found->second == &timer) m_timers.erase(found);
}

}  // namespace tcore
