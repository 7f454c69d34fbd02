/*
 * Builds, measures and inverts affine maps stored as two axis images and an origin.
 */
#include "engine/base/Geometry.h"

namespace engine {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

// Turning a 2 by 1 rectangle by 90 degrees gives `across` (0, 2) and `up` (-1, 0), hence a size of
// 1 by 2 around the mapped centre.
Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {apply(rect.centre()) - size.centre(), size};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // `result.origin` is still zero here, so `apply` uses the inverted axes alone.
    result.origin = -result.apply(origin);
    return result;
}

}  // namespace engine
