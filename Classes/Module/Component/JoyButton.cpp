/*
 * Runs a skill button: it reports touches to the callbacks set for them and shows energy and
 * cooldown on the icon. Create gives a button only if init finds the skill, a known shape and the
 * main pictures. Each frame updateState compares the player's energy and the wall clock with the
 * skill's config and moves the ring and the cover. IsVisible makes the same comparisons to decide
 * whether a finger may press, while hold and release go out as core events rather than callbacks.
 */
#include "Module/Component/JoyButton.h"

#include "API/ICore.h"
#include "Module/Interface/Config/BattleTables.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IResource.h"
#include "Proto/Game.pb.h"
#include "Public/Geometry.h"
#include "Public/Numbers.h"
#include "Public/TPool.h"
#include "engine/base/Clock.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Skeleton.h"

namespace game {
namespace {

constexpr int kFull = 100;
constexpr int kTopZ = 2500;
constexpr float kBlinkSeconds = 0.5f;
/// What a push reports, which has no direction yet.
constexpr float kPushAngle = 255;

/// Built with the game and never drawn from: every button is made on its own.
tlib::TPool<JoyButton, 1, 64> g_joy_button_pool;

/// An icon is a picture, an animation or particles, each of which can be drawn in grey. Only the icon turns grey, not
/// what is hung on it; an animation is drawn by the skeleton that it holds.
void SetGrey(engine::Node& icon, bool grey) {
    if (auto* picture = dynamic_cast<engine::Sprite*>(&icon)) picture->setGrey(grey);
    if (auto* animation = dynamic_cast<engine::Skeleton*>(&icon)) animation->setGrey(grey);
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(&icon)) particles->setGrey(grey);
    if (dynamic_cast<ISpine*>(&icon)) {
        for (const auto& part : icon.children()) SetGrey(*part, grey);
    }
}

}  // namespace

engine::Ref<JoyButton> JoyButton::Create(const btConfig& config) {
    // The reference is taken before init, so a button that fails is released on return.
    const engine::Ref<JoyButton> button = new JoyButton(config);
    return button->init() ? button : nullptr;
}

bool JoyButton::init() {
    if (!TCHECK(m_config.skill)) return false;
    m_icon = g_resource->Load(static_cast<int>(m_config.skill->icon)).node;
    if (!TCHECK(m_icon)) return false;
    if (!TCHECK(m_config.shape == eShape_Circle || m_config.shape == eShape_Rectangle, "error eShape")) return false;

    m_energyRing = engine::ProgressTimer::load("texture/skill/energy_ring.png");
    m_fullMarker = engine::Sprite::load("texture/skill/energy_full.png");
    m_cover = engine::ProgressTimer::load("texture/skill/skill_cover.png");
    if (!TCHECK(m_energyRing && m_fullMarker && m_cover)) return false;

    addChild(engine::Sprite::load("texture/skill/background.png"));
    addChild(m_icon);
    addChild(m_energyRing);
    addChild(m_fullMarker);
    addChild(m_cover, kTopZ);
    addChild(engine::Sprite::load("texture/skill/decoration.png"));
    // updateState calls this only on a change, so the first call has to grey the icon and hide the
    // marker.
    ShowEnergyFull(false);
    setLocalZ(kTopZ);
    setUpdating(true);
    return true;
}

// Tells whether the skill can be cast now, not whether the button is drawn. With a cd of 3000 and
// a cast at 10000, the skill's own cooldown allows it from 13000 on; the public cooldown, the
// skill type and the energy must allow it as well.
bool JoyButton::IsVisible() {
    const oSkillConfig& config = *m_config.skill;
    const long long now = engine::wallClockMs();
    return now >= g_gamedata->GetSkillPublicCD() && now - m_lastCastTick >= config.cd &&
           config.type != eSkillType::passive && g_gamedata->GetEnergy() >= config.energy_cost;
}

bool JoyButton::IsHit(engine::Vec2 point) {
    const engine::Vec2 offset = point - Centre();
    const engine::Vec2 reach = m_icon->size().centre();
    // The circle's radius is half the icon's width. On an icon of 80 by 80, a point 30 right and
    // 30 up is about 42 away: outside the circle, but inside the rectangle.
    if (m_config.shape == eShape_Circle) return std::hypot(double{offset.x}, double{offset.y}) <= reach.x;
    return std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y;
}

void JoyButton::SetButtonCallBack(eBtEvent event, Callback callback) {
    // One callback is expected for an event; a later one still replaces it.
    TCHECK(!m_callbacks.at(event));
    m_callbacks.at(event) = std::move(callback);
}

void JoyButton::FlushCD() {
    m_lastCastTick = engine::wallClockMs();
}

void JoyButton::onTouchDown(engine::Vec2) {
    m_touchDownTick = engine::wallClockMs();
    Report(eBtEvent_Push, {.point = Centre(), .angle = kPushAngle});
}

void JoyButton::onTouchHold() {
    g_core->PushEvent(EVENT_JOYBUTTON_HOLD, static_cast<IJoyButton*>(this));
}

void JoyButton::onTouchRelease() {
    g_core->PushEvent(EVENT_JOYBUTTON_RELEASE, static_cast<IJoyButton*>(this));
}

ButtonTouch JoyButton::TouchAt(engine::Vec2 point) const {
    return {.point = point,
            .angle = tools::geometry::GetDirection(Centre(), point),
            .distance = Centre().distanceTo(point),
            .heldMs = static_cast<int>(engine::wallClockMs() - m_touchDownTick)};
}

void JoyButton::Report(eBtEvent event, const ButtonTouch& touch) {
    // Calls a copy, so the callback may replace itself in m_callbacks while it runs. An event
    // without a callback is dropped.
    if (const Callback callback = m_callbacks.at(event)) callback(this, event, m_config, touch);
}

void JoyButton::updateState() {
    const oSkillConfig& config = *m_config.skill;
    const int stored = g_gamedata->GetEnergy();
    const bool full = stored >= config.energy_cost;
    // A skill that costs nothing counts as full with no energy stored, so Percent is not asked to
    // divide by its zero cost.
    m_energyRing->setPercent(static_cast<float>(full ? kFull : tools::Percent(stored, config.energy_cost)));
    if (full != m_energyFull) ShowEnergyFull(full);

    const long long elapsed = engine::wallClockMs() - m_lastCastTick;
    // With a cd of 4000 and 1000 elapsed, cooled is 25 and the cover stays at 75. A cd of zero
    // goes straight to kFull and is never a divisor.
    const long long cooled = elapsed < config.cd ? elapsed * kFull / config.cd : kFull;
    m_cover->setPercent(static_cast<float>(kFull - cooled));
}

void JoyButton::ShowEnergyFull(bool full) {
    using namespace engine::action;
    m_energyFull = full;
    SetGrey(*m_icon, !full);
    // Stopping the old blink first keeps two from running at once, and the zero opacity hides the
    // marker when energy is short.
    m_fullMarker->stopAllActions();
    m_fullMarker->setOpacity(0);
    if (full) m_fullMarker->runAction(repeatForever(sequence({fadeOut(kBlinkSeconds), fadeIn(kBlinkSeconds)})));
}

}  // namespace game
