#pragma once

#include <algorithm>

namespace tools {

/// The pause before a repeat of what has failed `failures` times in a row: the first few go after a short pause, as
/// a quick repeat may well succeed, and each later one waits twice as long as the one before, up to a ceiling. So
/// what must be repeated without a limit never goes as fast as it fails.
constexpr int kFirstRepeatPauseMs = 100;
constexpr int kQuickRepeats = 3;
constexpr int kLongestRepeatPauseMs = 5000;

constexpr int RepeatPauseMs(int failures) {
    int pause = kFirstRepeatPauseMs;
    for (int repeat = kQuickRepeats; repeat < failures && pause < kLongestRepeatPauseMs; ++repeat) pause *= 2;
    return std::min(pause, kLongestRepeatPauseMs);
}

}  // namespace tools
