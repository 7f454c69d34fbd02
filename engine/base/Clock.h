#pragma once

namespace engine {

/// The wall clock in microseconds since 1970: the one place where time is read. Safe on any thread.
long long wallClockMicros();

inline long long wallClockMs() {
    return wallClockMicros() / 1000;
}

/// Something that stands behind the wall clock in place of the system's.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual long long microseconds() const = 0;
};

/// Null puts the system's clock back.
void setClockSource(const ClockSource* source);

}  // namespace engine
