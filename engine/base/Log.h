#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Error };

/// Writes one line to the system log, which on a desktop is standard error. Safe on any thread.
void log(LogLevel level, std::string_view tag, std::string_view text);

/// How every loader refuses a file: one error line that names the file and the fault.
void logBadFile(std::string_view file, std::string_view fault);

/// Sends the lines to `sink` instead; an empty sink puts standard error back. Calls of the sink never overlap.
using LogSink = std::function<void(LogLevel level, std::string_view tag, std::string_view text)>;
void setLogSink(LogSink sink);

}  // namespace engine
