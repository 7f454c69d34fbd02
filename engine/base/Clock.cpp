/*
 * Reads the time from a replaceable source, or from the system clock when none is set.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {
std::atomic<const ClockSource*> g_source{nullptr};
}

long long wallClockMicros() {
    // Loaded once, so a concurrent change to null cannot slip between test and call.
    if (const ClockSource* source = g_source) return source->microseconds();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

void setClockSource(const ClockSource* source) {
    g_source = source;
}

}  // namespace engine
