#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X atX, Y atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
};

/// The anchor at the middle of a node.
inline constexpr Vec2 kCentre{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// A rectangle from its bottom left corner. Its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    /// The part that both cover; without area when they do not meet.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 corner{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        return {corner,
                {std::max(0.f, std::min(right(), other.right()) - corner.x),
                 std::max(0.f, std::min(top(), other.top()) - corner.y)}};
    }
    /// The smallest rectangle around both.
    constexpr Rect unionWith(const Rect& other) const {
        const Vec2 corner{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
        return {corner, {std::max(right(), other.right()) - corner.x, std::max(top(), other.top()) - corner.y}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: the images of the two unit vectors and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise by `degrees`, then moves.
    static Transform of(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
    /// Not finite when the map has flattened the plane, so that no point lands inside any rectangle.
    Transform inverse() const;
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }
};

/// Red, green, blue and alpha, not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Each part multiplied by its own factor, which is held between 0 and 1.
    constexpr Color scaled(float red, float green, float blue, float alpha) const {
        const auto part = [](float value, float factor) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative here, and lround is not constexpr
            return static_cast<std::uint8_t>(value * std::clamp(factor, 0.f, 1.f) + 0.5f);
        };
        return {part(r, red), part(g, green), part(b, blue), part(a, alpha)};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace engine
