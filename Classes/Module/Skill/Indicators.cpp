/*
 * Owns the pictures shown during a skill press and attaches them to the tank, the button or the
 * battle screen's cancel node. The constructor loads them; the Show methods scale and attach them,
 * the Move and Turn methods follow the finger, and HideAll detaches them at the end.
 * PlaceCancelArea has to run once the battle screen exists, because the hit test uses the
 * rectangle it stored.
 */
#include "Module/Skill/Indicators.h"

#include "API/ICore.h"
#include "Module/Interface/Config/BattleTables.h"

namespace game {
namespace {

/// The ranges that the pictures show at scale 1.
constexpr float kCastRangeRadius = 500;
constexpr float kSkillRangeRadius = 100;
constexpr float kArrowLength = 600;

constexpr int kUnderTankZ = -1;
constexpr int kOverButtonZ = 3000;

/// Never null: a missing picture only leaves its indicator unseen.
engine::Ref<engine::Sprite> LoadPicture(const char* file) {
    auto picture = engine::make<engine::Sprite>();
    TCHECK(picture->setPicture(file));
    return picture;
}

/// Looked up at each use, so that nothing of a battle screen is held after it.
engine::Node* CancelNode() {
    const tcore::ISceneLayer* layer = g_core->GetCurrentSceneLayer();
    return layer ? layer->GetUIRoot()->find("pnl_base/node_cancel") : nullptr;
}

// The scale is the wanted reach over the reach drawn in the picture: a cast range of 750 over 500
// gives 1.5, and a skill range of 50 over 100 gives 0.5.
void ShowUnder(engine::Node& tank, engine::Sprite& picture, int reach, float pictureReach) {
    picture.setScale(static_cast<float>(reach) / pictureReach);
    tank.addChild(&picture, kUnderTankZ);
}

}  // namespace

Indicators::Indicators()
    : m_castRange(LoadPicture("texture/cast_range.png")),
      m_skillRange(LoadPicture("texture/skill_range.png")),
      m_arrow(LoadPicture("texture/skill_arrow.png")),
      m_touchDot(LoadPicture("texture/touch_dot.png")),
      m_touchRange(LoadPicture("texture/touch_range.png")),
      m_cancelNormal(LoadPicture("texture/cancel_normal.png")),
      m_cancelSelected(LoadPicture("texture/cancel_selected.png")) {
    // The anchor sits at the middle of the left edge, so the arrow starts at the tank and turns
    // about its tail.
    m_arrow->setAnchor({0, 0.5f});
}

void Indicators::PlaceCancelArea() {
    const engine::Node* node = CancelNode();
    const engine::Size size = m_cancelNormal->size();
    // The node's position is taken as the centre: at (100, 80) with a 40 by 20 picture, the area
    // runs from (80, 70) to (120, 90). Without the node a default rectangle replaces the one from
    // the last battle.
    m_cancelArea = TCHECK(node) ? engine::Rect{node->position() - size.centre(), size} : engine::Rect();
}

bool Indicators::IsInCancelArea(engine::Vec2 point, bool wasInside) const {
    if (wasInside) return m_cancelArea.contains(point);
    // Entering needs a point strictly inside: with the left edge at 80, an x of 80 stays out and
    // 81 can enter. A finger resting on the edge therefore doesn't flip the mark back and forth.
    return point.x > m_cancelArea.left() && point.x < m_cancelArea.right() && point.y > m_cancelArea.bottom() &&
           point.y < m_cancelArea.top();
}

void Indicators::ShowCancelMark(bool selected) {
    engine::Node* node = CancelNode();
    if (!node) return;
    node->removeAllChildren();
    node->addChild(selected ? m_cancelSelected : m_cancelNormal);
}

void Indicators::ShowArea(engine::Node& tank, const oSkillConfig& config, engine::Vec2 offset) {
    ShowUnder(tank, *m_castRange, config.cast_range, kCastRangeRadius);
    ShowUnder(tank, *m_skillRange, config.skill_range, kSkillRangeRadius);
    MoveArea(offset);
}

void Indicators::ShowArrow(engine::Node& tank, const oSkillConfig& config, float angle) {
    ShowUnder(tank, *m_castRange, config.cast_range, kCastRangeRadius);
    // The arrow's length follows the cast range, not the skill range.
    ShowUnder(tank, *m_arrow, config.cast_range, kArrowLength);
    TurnArrow(angle);
}

void Indicators::ShowHandle(engine::Node& button) {
    button.addChild(m_touchRange, kOverButtonZ);
    button.addChild(m_touchDot, kOverButtonZ);
}

void Indicators::HideAll() {
    for (const auto& picture :
         {m_castRange, m_skillRange, m_arrow, m_touchDot, m_touchRange, m_cancelNormal, m_cancelSelected}) {
        // This only detaches the pictures; the members still hold them for the next press.
        picture->removeFromParent();
    }
}

}  // namespace game
