#pragma once

#include "engine/scene/Sprite.h"

struct oSkillConfig;

namespace game {

/// What is shown while a skill button is held: the skill's reach around the tank, a handle on the button, and the
/// mark on which letting go cancels the cast. The pictures are made once and move from parent to parent.
class Indicators {
public:
    Indicators();

    /// Finds the place of the cancel mark in the battle screen that has just started.
    void PlaceCancelArea();
    /// Its edges count as whichever side the finger came from.
    bool IsInCancelArea(engine::Vec2 point, bool wasInside) const;
    void ShowCancelMark(bool selected);

    /// Both show the cast range too.
    void ShowArea(engine::Node& tank, const oSkillConfig& config, engine::Vec2 offset);
    void ShowArrow(engine::Node& tank, const oSkillConfig& config, float angle);
    void ShowHandle(engine::Node& button);

    void MoveArea(engine::Vec2 offset) { m_skillRange->setPosition(offset); }
    void TurnArrow(float angle) { m_arrow->setRotation(-angle); }
    void MoveHandle(engine::Vec2 offset) { m_touchDot->setPosition(offset); }
    /// How far the handle can be dragged.
    float TouchRadius() const { return m_touchRange->size().height / 2; }

    void HideAll();

private:
    engine::Ref<engine::Sprite> m_castRange;
    engine::Ref<engine::Sprite> m_skillRange;
    engine::Ref<engine::Sprite> m_arrow;
    engine::Ref<engine::Sprite> m_touchDot;
    engine::Ref<engine::Sprite> m_touchRange;
    engine::Ref<engine::Sprite> m_cancelNormal;
    engine::Ref<engine::Sprite> m_cancelSelected;
    engine::Rect m_cancelArea;
};

}  // namespace game
