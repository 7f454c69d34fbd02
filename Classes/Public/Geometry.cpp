#include "Public/Geometry.h"

#include <cmath>
#include <numbers>

namespace tools::geometry {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

Pos GetTargetPos(Pos from, int angle, float distance) {
    const float radians = static_cast<float>(angle) * kPi / 180;
    return {from.x + distance * std::cos(radians), from.y + distance * std::sin(radians)};
}

float GetDirection(Pos from, Pos to) {
    if (from.x == to.x) return from.y < to.y ? 90 : 270;
    const float degrees = std::atan((to.y - from.y) / (to.x - from.x)) * 180 / kPi;
    if (to.x < from.x) return degrees + 180;
    return to.y < from.y ? degrees + 360 : degrees;
}

}  // namespace tools::geometry
