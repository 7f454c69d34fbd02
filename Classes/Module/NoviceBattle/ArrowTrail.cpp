/*
 * Lays a row of arrows on the map from the destination back towards a start that may move.
 * MoveStart only marks the trail stale and Redraw does the laying, so many moves between two calls
 * cost one rebuild.
 */
#include "Module/NoviceBattle/ArrowTrail.h"

#include <cmath>

#include "Module/Common/MapEffects.h"
#include "engine/ui/ImageView.h"

namespace game {
namespace {

constexpr int kTrailZ = 100;
constexpr float kArrowSpacing = 100;
constexpr float kDegreesPerRadian = 57.29577951f;
/// Longer than any map, whatever place a server gives a tank.
constexpr float kLongestTrail = 20'000;

}  // namespace

void ArrowTrail::Show(engine::Vec2 start, engine::Vec2 destination) {
    m_arrows = engine::make<engine::Node>();
    ShowOnMap(m_arrows, {}, kTrailZ);
    m_destination = destination;
    MoveStart(start);
}

void ArrowTrail::Hide() {
    if (m_arrows) m_arrows->removeFromParent();
    m_arrows = nullptr;
}

void ArrowTrail::MoveStart(engine::Vec2 start) {
    m_start = start;
    m_stale = true;
}

void ArrowTrail::Redraw() {
    if (!m_arrows || !std::exchange(m_stale, false)) return;
    m_arrows->removeAllChildren();
    const engine::Vec2 way = m_destination - m_start;
    const float length = std::hypot(way.x, way.y);
    // A way of 250 gets arrows 0, 100 and 200 short of the destination. A length of 0 gets none,
    // which also keeps the division below from dividing by 0.
    for (int arrows = 0; arrows * kArrowSpacing < std::min(length, kLongestTrail); ++arrows) {
        const auto arrow = engine::make<engine::ImageView>("texture/img_guide_arrow.png");
        arrow->setAnchor(engine::kCentre);
        arrow->setPosition(m_destination - way * (arrows * kArrowSpacing / length));
        // With x as the first argument, 0 degrees lies along +y and 90 along +x.
        arrow->setRotation(std::atan2(way.x, way.y) * kDegreesPerRadian);
        m_arrows->addChild(arrow);
    }
}

}  // namespace game
