/*
 * Plane arithmetic in floats, with angles as whole degrees. Bearing and Direction convert between
 * points and angles, and Normalized brings an angle into a single full turn so that headings can
 * be compared with ==.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/// Map units with y up, and whole degrees counter-clockwise from the x axis.
namespace server::battle {

inline constexpr int kFullTurn = 360;
inline constexpr int kHalfTurn = 180;
inline constexpr int kQuarterTurn = 90;
inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / kHalfTurn;

struct Vec {
    float x = 0;
    float y = 0;

    Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    Vec operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec&) const = default;

    float Dot(Vec other) const { return x * other.x + y * other.y; }
    Vec Left() const { return {-y, x}; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

inline float Distance(Vec a, Vec b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// From 0 to 359.
inline int Normalized(int angle) {
    // The remainder keeps the sign of the angle, so a turn is added before the second one: -30
    // gives -30, then 330.
    return (angle % kFullTurn + kFullTurn) % kFullTurn;
}

/// The shorter turn, from -180 to 179.
inline int TurnBetween(int from, int to) {
    // From 350 to 10: -340 + 180 is -160, normalized 200, less 180 is 20. An exact half turn comes
    // out as -180.
    return Normalized(to - from + kHalfTurn) - kHalfTurn;
}

inline Vec Direction(int angle) {
    const float radians = static_cast<float>(angle) * kRadiansPerDegree;
    return {std::cos(radians), std::sin(radians)};
}

inline int Bearing(Vec from, Vec to) {
    return Normalized(static_cast<int>(std::lround(std::atan2(to.y - from.y, to.x - from.x) / kRadiansPerDegree)));
}

inline float DistanceToSegment(Vec point, Vec from, Vec to) {
    const Vec line = to - from;
    const float square = line.Dot(line);
    // Clamping keeps the nearest point between the ends. A segment of no length would divide by
    // zero, so its start is used.
    const float along = square > 0 ? std::clamp((point - from).Dot(line) / square, 0.F, 1.F) : 0;
    return Distance(point, from + line * along);
}

}  // namespace server::battle
