/*
 * Keeps timers in slots that grow coarser the further off their expiry lies. As `Advance` counts
 * ticks, timers move down level by level until they land in `m_running`, from which `TakeDue`
 * hands them out.
 */
#include "Core/timer/TimerWheel.h"

#include <utility>

namespace tcore {

TimerList& TimerWheel::ListFor(long long expiry) {
    if (expiry < m_tick) return m_running;
    for (TimerGear& gear : m_gears) {
        // At tick 1000, expiry 1300 is 300 ahead, beyond the 256 of the first level, so it goes to
        // slot 5 of the second. At tick 1280 it moves down to slot 20 of the first.
        if (expiry - m_tick < gear.Span()) return gear.SlotOf(expiry);
    }
    return m_gears.back().SlotOf(expiry);
}

void TimerWheel::Schedule(TimerBase* timer) {
    timer->list = &ListFor(timer->expiry);
    timer->list->PushBack(timer);
    ++m_timerCount;
}

void TimerWheel::Remove(TimerBase* timer) {
    std::exchange(timer->list, nullptr)->Remove(timer);
    --m_timerCount;
}

TimerBase* TimerWheel::TakeDue() {
    TimerBase* timer = m_running.PopFront();
    if (!timer) return nullptr;
    timer->list = nullptr;
    --m_timerCount;
    return timer;
}

void TimerWheel::Cascade(TimerList& slot) {
    // Empties the slot first, as a timer beyond the top level's reach may return to the same slot.
    TimerList timers = std::exchange(slot, {});
    while (TimerBase* timer = timers.PopFront()) {
        timer->list = &ListFor(timer->expiry);
        timer->list->PushBack(timer);
    }
}

void TimerWheel::Advance(long long ticks) {
    if (ticks <= 0) return;
    if (m_timerCount == 0) {
        m_tick += ticks;
        return;
    }
    while (ticks-- > 0) {
        std::size_t level = 0;
        while (level + 1 < m_gears.size() && m_gears[level + 1].TurnsAt(m_tick)) ++level;
        // Goes from the top down, so that timers reach a lower slot before that slot is spread out
        // in turn.
        for (; level > 0; --level) Cascade(m_gears[level].SlotOf(m_tick));

        TimerList& expired = m_gears.front().SlotOf(m_tick);
        // Raised before the cascade, so that `ListFor` finds these timers past their expiry and
        // makes them due.
        ++m_tick;
        Cascade(expired);
    }
}

}  // namespace tcore
