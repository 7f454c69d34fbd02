#pragma once

#include <cstdint>
#include <optional>

namespace tools {

/// The game's 15-bit pseudo-random generator. Its first draw seeds it with the wall clock.
class Random {
public:
    /// The next value, from 0 to 32767, modulo `range`. Without a range it is 0 and nothing is drawn.
    int Below(int range);

private:
    std::optional<std::uint32_t> m_state;
};

/// A draw from the generator that all share who keep none of their own. Main thread only.
int RandomBelow(int range);

}  // namespace tools
