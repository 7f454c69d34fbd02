/*
 * Turns seconds since 1970 into day, month and time of day in the machine's time zone.
 */
#include "server/accounts/Calendar.h"

#include <chrono>
#include <ctime>

#include "engine/base/Clock.h"

namespace server {

Moment Moment::At(std::int64_t seconds) {
    namespace chrono = std::chrono;
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);

    // With the zone's offset added, plain division by a day's seconds changes the day at local
    // midnight: at an offset of 3600, 23:30 UTC already counts as the next day.
    const std::int64_t localSeconds = seconds + local.tm_gmtoff;
    const chrono::day lastDay = (chrono::year(1900 + local.tm_year) / (local.tm_mon + 1) / chrono::last).day();
    return {.seconds = seconds,
            .day = static_cast<int>(localSeconds / kSecondsPerDay),
            .month = local.tm_year * 12 + local.tm_mon,
            .secondOfDay = static_cast<int>(localSeconds % kSecondsPerDay),
            .daysLeftInMonth = static_cast<int>(static_cast<unsigned>(lastDay)) - local.tm_mday + 1};
}

Moment Moment::Now() {
    return At(engine::wallClockMs() / 1000);
}

}  // namespace server
