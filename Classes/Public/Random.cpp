#include "Public/Random.h"

#include "engine/base/Clock.h"

namespace tools {
namespace {

constexpr std::uint32_t kMultiplier = 214013;
constexpr std::uint32_t kIncrement = 2531011;
constexpr int kDroppedBits = 16;
constexpr std::uint32_t kMask = 0x7fff;

}  // namespace

int Random::Below(int range) {
    if (range <= 0) return 0;
    if (!m_state) m_state = static_cast<std::uint32_t>(engine::wallClockMs());
    m_state = ((*m_state * kMultiplier + kIncrement) >> kDroppedBits) & kMask;
    return static_cast<int>(*m_state) % range;
}

int RandomBelow(int range) {
    static Random shared;
    return shared.Below(range);
}

}  // namespace tools
