#pragma once

#include <atomic>
#include <chrono>

#include "engine/base/Clock.h"

namespace test {

/// While it lives, the wall clock of the engine, the game and the practice server moves only when told to.
class SteppedClock final : public engine::ClockSource {
public:
    /// Noon UTC on 15 March 2027, far from the edges of a day and of a month.
    static constexpr std::chrono::seconds kDefaultStart{1'805'112'000};

    explicit SteppedClock(std::chrono::microseconds start = kDefaultStart) : m_now(start.count()) {
        engine::setClockSource(this);
    }
    ~SteppedClock() override { engine::setClockSource(nullptr); }

    void Advance(std::chrono::microseconds step) { m_now += step.count(); }
    long long microseconds() const override { return m_now; }

private:
    std::atomic<long long> m_now;
};

}  // namespace test
