/*
 * Draws a share of a texture, either as a rectangle or as a fan of triangles around a midpoint.
 * Both shapes are worked out in a unit square with y pointing up, then stretched to the node's
 * size and flipped for the texture, whose rows count from the top. The setters keep percentage and
 * midpoint in range, and the geometry relies on that. A radial timer at 100 percent takes the
 * rectangle path, so the sector code sees only percentages between 0 and 100.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// The corners of the unit square, clockwise from twelve o'clock.
constexpr Vec2 kCorners[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
/// A fan around vertex 0 that is long enough for all corners and both ends of a sector.
constexpr std::uint16_t kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};

/// Radians, clockwise from twelve o'clock.
float bearingOf(Vec2 direction) {
    // With x passed first, the angle is 0 straight up and grows clockwise. The left half comes out
    // negative and is moved up by a turn: (-1, 0) gives three quarters of a turn.
    const float angle = std::atan2(direction.x, direction.y);
    return angle < 0 ? angle + kFullTurn : angle;
}

/// Where a ray from a point inside the unit square leaves it.
Vec2 edgePoint(Vec2 from, float bearing) {
    const Vec2 direction{std::sin(bearing), std::cos(bearing)};
    const auto reach = [](float start, float step) {
        constexpr float kBeyondTheSquare = 2;
        // Rounding leaves a little of a step along an edge, which would end a ray from that edge where it starts.
        constexpr float kAlongAnEdge = 1e-5f;
        return std::abs(step) < kAlongAnEdge ? kBeyondTheSquare : ((step > 0 ? 1.f : 0.f) - start) / step;
    };
    return from + direction * std::min(reach(from.x, direction.x), reach(from.y, direction.y));
}

}  // namespace

ProgressTimer::ProgressTimer(Texture* texture) {
    setAnchor(kCentre);
    setTexture(texture);
}

Ref<ProgressTimer> ProgressTimer::load(const std::string& file) {
    Texture* const texture = textures().load(file);
    return texture ? make<ProgressTimer>(texture) : nullptr;
}

Ref<ProgressTimer> ProgressTimer::loadBar(const std::string& file) {
    Ref<ProgressTimer> bar = load(file);
    if (!bar) return nullptr;
    bar->setKind(Kind::Bar);
    bar->setMidpoint({0, 0});
    bar->setChangeRate({1, 0});
    return bar;
}

void ProgressTimer::setTexture(Texture* texture) {
    // Outside the running scene decoding can wait, as `onEnter` asks for it.
    if (texture && isRunning()) texture->decodeSoon();
    m_texture = texture;
    setSize(texture ? texture->size() : Size{});
}

bool ProgressTimer::setPicture(const std::string& file) {
    Texture* const texture = textures().load(file);
    if (texture) setTexture(texture);
    return texture != nullptr;
}

void ProgressTimer::onEnter() {
    if (m_texture) m_texture->decodeSoon();
}

void ProgressTimer::setPercent(float percent) {
    // The comparison is put so that a NaN becomes 0 as well. The upper limit is exactly 100, which
    // lets `draw` test for it with ==.
    m_percent = percent > 0 ? std::min(percent, 100.f) : 0;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    m_midpoint = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
}

Ref<Node> ProgressTimer::copy() const {
    return make<ProgressTimer>(*this);
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    if (!m_texture) return;
    // At 100 percent nothing is missing, so midpoint and change rate cancel out and `drawBar`
    // shows the whole picture.
    if (m_kind == Kind::Bar || m_percent == 100) {
        drawBar(renderer, state);
    } else if (m_percent > 0) {
        drawSector(renderer, state);
    }
}

void ProgressTimer::drawBar(Renderer& renderer, const DrawState& state) {
    const float missing = 1 - m_percent / 100;
    const Size share{1 - m_changeRate.x * missing, 1 - m_changeRate.y * missing};
    // What is missing is split around the midpoint: at 25 percent with a rate of (1, 0) the share
    // is 0.25 wide, and a midpoint of 0.5 puts its left edge at 0.375.
    const Rect shown{{m_midpoint.x * (1 - share.width), m_midpoint.y * (1 - share.height)}, share};
    const Size picture = m_texture->size();
    const Region region{shown.left() * picture.width, (1 - shown.top()) * picture.height, share.width * picture.width,
                        share.height * picture.height};
    const Rect target{{shown.left() * size().width, shown.bottom() * size().height},
                      {share.width * size().width, share.height * size().height}};
    renderer.drawImage(state, *m_texture, region, target, {color()});
}

void ProgressTimer::drawSector(Renderer& renderer, const DrawState& state) {
    std::array<Vertex, 3 + std::size(kCorners)> vertices;
    std::size_t count = 0;
    const auto add = [&](Vec2 point) {
        vertices[count++] = {{point.x * size().width, point.y * size().height}, {point.x, 1 - point.y}};
    };
    const float sweep = kFullTurn * m_percent / 100;
    add(m_midpoint);
    add({m_midpoint.x, 1});
    // The corners come in clockwise order, so the first one the sweep has not passed ends the
    // walk. At 30 percent around the centre the sweep is 108 degrees, which passes the corner at
    // 45 but not the one at 135.
    for (const Vec2 corner : kCorners) {
        if (bearingOf(corner - m_midpoint) >= sweep) break;
        add(corner);
    }
    add(edgePoint(m_midpoint, sweep));
    // A fan of n points has n - 2 triangles: four points use 6 indices, and the most possible,
    // seven, use all 15. The indices reach only the vertices that were filled.
    renderer.drawTriangles(state, *m_texture, vertices, std::span(kFan).first(3 * (count - 2)), {color()});
}

namespace action {

Ref<Action> progressFromTo(float seconds, float from, float to) {
    return tween(seconds, [from, to](Node& node, float share) {
        // `setPercent` clamps, so ends outside 0 to 100 make the timer rest at the limit for part
        // of the time.
        if (auto* const timer = dynamic_cast<ProgressTimer*>(&node)) timer->setPercent(std::lerp(from, to, share));
    });
}

}  // namespace action
}  // namespace engine
