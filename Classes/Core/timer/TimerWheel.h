#pragma once

#include <array>
#include <vector>

#include "Core/timer/TimerBase.h"

namespace tcore {

/// One level of the wheel. Each slot holds the timers whose expiry has the slot's number in this level's bits.
class TimerGear {
public:
    TimerGear(int lowestBit, int bitCount) : m_lowestBit(lowestBit), m_slots(std::size_t{1} << bitCount) {}

    /// How many ticks ahead the level reaches.
    long long Span() const { return static_cast<long long>(m_slots.size()) << m_lowestBit; }
    /// Whether the level moves on to a new slot at this tick.
    bool TurnsAt(long long tick) const { return tick % (1LL << m_lowestBit) == 0; }
    TimerList& SlotOf(long long tick) { return m_slots[(tick >> m_lowestBit) & (m_slots.size() - 1)]; }

private:
    int m_lowestBit;
    std::vector<TimerList> m_slots;
};

/// Sorts timers by expiry in constant time. A timer is due once the current tick has passed its expiry.
class TimerWheel {
public:
    long long CurrentTick() const { return m_tick; }

    void Schedule(TimerBase* timer);
    void Remove(TimerBase* timer);
    void Advance(long long ticks);
    /// The timer that has been due for longest, now in no list; null when there is none.
    TimerBase* TakeDue();

private:
    TimerList& ListFor(long long expiry);
    /// Schedules every timer of the slot anew, which takes it to a lower level or makes it due.
    void Cascade(TimerList& slot);

    long long m_tick = 0;
    int m_timerCount = 0;
    std::array<TimerGear, 5> m_gears{{{0, 8}, {8, 6}, {14, 6}, {20, 6}, {26, 6}}};
    TimerList m_running;
};

}  // namespace tcore
