/*
 * Passes each line to the sink, or to standard error without one, under a single mutex.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
};

}  // namespace

void log(LogLevel level, std::string_view tag, std::string_view text) {
    auto& state = immortal<LogState>();
    const std::lock_guard lock(state.mutex);
    // The sink runs with the mutex held, so it must not log or set a sink itself: the mutex is not
    // recursive.
    if (state.sink) return state.sink(level, tag, text);
    const std::string line = std::string(tag).append(": ").append(text).append("\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void logBadFile(std::string_view file, std::string_view fault) {
    log(LogLevel::Error, "engine", std::string(file).append(": ").append(fault));
}

void setLogSink(LogSink sink) {
    auto& state = immortal<LogState>();
    // Waits for a sink call under way on another thread to finish.
    const std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

}  // namespace engine
