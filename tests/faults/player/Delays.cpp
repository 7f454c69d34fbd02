#include "tests/faults/player/Delays.h"

#include <chrono>
#include <thread>

#include "engine/base/Clock.h"

namespace faults {
namespace {

using namespace std::chrono_literals;

/// The game servers' bytes come from 0 to this much late, and never overtake each other.
constexpr Weather kGameServers{.delay = 0ms, .jitter = 400ms, .largestPiece = 1 << 16, .pieceGap = 0us};
/// One web answer in this many comes at once.
constexpr int kOnTimeOneIn = 3;
/// In game time.
constexpr long long kLongestHoldMs = 2500;
/// The game's client keeps to a few connections to one server, and the answers behind those held back could not
/// come before the clock moves; so the rest are answered at once.
constexpr int kMostHeldAtOnce = 2;
/// In real time: a hold that outlasts this lets go anyway, so that nothing waits for ever on a clock that stands.
constexpr auto kMostRealHold = 5s;
constexpr auto kLookInterval = 500us;

}  // namespace

Delays::Delays(unsigned seed) : m_proxy(kGameServers, seed), m_random(seed) {}

void Delays::Hold(const std::string&) {
    long long holdMs = 0;
    {
        const std::lock_guard lock(m_mutex);
        if (m_random() % kOnTimeOneIn != 0)
            holdMs = std::uniform_int_distribution<long long>(1, kLongestHoldMs)(m_random);
    }
    if (holdMs == 0 || m_calm) return;
    if (++m_held > kMostHeldAtOnce) {
        --m_held;
        return;
    }
    ++m_heldInAll;
    const long long due = engine::wallClockMs() + holdMs;
    const auto giveUp = std::chrono::steady_clock::now() + kMostRealHold;
    while (!m_calm && engine::wallClockMs() < due && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(kLookInterval);
    }
    --m_held;
}

}  // namespace faults
