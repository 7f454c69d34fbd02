#pragma once

#include <climits>
#include <cmath>

/// Arithmetic that is defined for whatever a server or a table may say.
namespace tools {

/// Cut toward zero. What is too large gives the nearest int, and what is no number 0.
inline int ToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= INT_MAX) return INT_MAX;
    return value <= INT_MIN ? INT_MIN : static_cast<int>(value);
}

/// The value, or 0 when it is not finite.
inline float Finite(float value) {
    return std::isfinite(value) ? value : 0;
}

/// 0 when `whole` is.
inline double Ratio(double part, double whole) {
    return whole != 0 ? part / whole : 0;
}

inline int Percent(double part, double whole) {
    return ToInt(Ratio(part * 100, whole));
}

}  // namespace tools
