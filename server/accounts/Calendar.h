#pragma once

#include <cstdint>

namespace server {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

/// A moment of the wall clock. Days and months are those of this machine's time zone, as they are for the game.
struct Moment {
    /// Since 1970.
    std::int64_t seconds = 0;
    /// Running numbers, good for comparing and counting.
    int day = 0;
    int month = 0;
    int secondOfDay = 0;
    /// Today included.
    int daysLeftInMonth = 0;

    static Moment At(std::int64_t seconds);
    static Moment Now();
};

}  // namespace server
