/*
 * Turns a thumb or the steering keys into start, changed and stop events that carry a direction in
 * degrees. A finger sets the centre where it lands, and its angle is measured from there; keys
 * look theirs up in a table and leave the pictures alone. The two sources keep separate state: the
 * finger uses the remembered angle, the keyboard its held flags.
 */
#include "Module/Component/JoyStick.h"

#include "API/ICore.h"
#include "Public/Geometry.h"
#include "Public/Numbers.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr float kTouchAreaSide = 750;
constexpr int kPictureZ = 2500;

constexpr engine::Key kUpKey{'E'};
constexpr engine::Key kDownKey{'D'};
constexpr engine::Key kLeftKey{'S'};
constexpr engine::Key kRightKey{'F'};
constexpr engine::Key kAttackKey{'J'};
constexpr engine::Key kAimKey = engine::Key::Space;

constexpr int kNoAngle = -1;
/// Rows from up to down, columns from left to right.
constexpr int kKeyAngles[3][3] = {{135, 90, 45}, {180, kNoAngle, 0}, {225, 270, 315}};

/// What a finger last steered, on whichever stick.
std::optional<int> g_rememberedAngle;

}  // namespace

void JoyStick::ForgetRememberedAngle() {
    g_rememberedAngle.reset();
}

engine::Ref<JoyStick> JoyStick::Create() {
    const auto back = engine::Sprite::load("ui/war/joyback.png");
    const auto knob = engine::Sprite::load("ui/war/joyc.png");
    return back && knob ? new JoyStick(back, knob) : nullptr;
}

JoyStick::JoyStick(engine::Sprite* back, engine::Sprite* knob) : m_back(back), m_knob(knob) {
    addChild(m_back, kPictureZ);
    addChild(m_knob, kPictureZ);
    Rest();

    const auto keyboard = engine::make<engine::KeyboardListener>();
    // The handlers bind a plain pointer, so the listener does not keep the stick alive.
    keyboard->onPressed = std::bind_front(&JoyStick::onKeyPressed, this);
    keyboard->onReleased = std::bind_front(&JoyStick::onKeyReleased, this);
    addListener(keyboard);
}

void JoyStick::onEnter() {
    IJoyStick::onEnter();
    Rest();
    m_keys = {};  // a key let go while the stick was off the screen was not heard
}

void JoyStick::Rest() {
    // The larger global z keeps the knob above its back.
    m_back->setGlobalZ(2 * engine::windowSize().height);
    m_knob->setGlobalZ(3 * engine::windowSize().height);
    m_back->setPosition({});
    m_knob->setPosition({});
}

bool JoyStick::IsHit(engine::Vec2 point) {
    return point.x <= kTouchAreaSide && point.y <= kTouchAreaSide;
}

void JoyStick::onTouchDown(engine::Vec2 point) {
    // The centre stays in world coordinates for onTouchMove, while the pictures need the stick's
    // own.
    m_centre = point;
    m_back->setPosition(toLocal(point));
    m_knob->setPosition(toLocal(point));
    g_core->PushEvent(EVENT_JOYSTICK_START);
}

void JoyStick::onTouchMove(engine::Vec2 point) {
    const engine::Vec2 offset = point - m_centre;
    const float radius = m_back->size().width / 2;
    // Keeps the knob within the back. With a radius of 100 and a finger 250 away, share is 0.4 and
    // the knob stops at 100; a finger at the centre takes the other branch, so nothing is divided
    // by zero.
    const float share = offset.length() > radius ? radius / offset.length() : 1;
    m_knob->setPosition(m_back->position() + offset * share);

    const int angle = tools::ToInt(tools::geometry::GetDirection(m_centre, point));
    // With nothing remembered the angle is compared with itself, so a first angle is stored but
    // not reported.
    const bool changed = angle != g_rememberedAngle.value_or(angle);
    g_rememberedAngle = angle;
    if (changed) g_core->PushEvent(EVENT_JOYSTICK_CHANGED, angle);
}

void JoyStick::onTouchUp(engine::Vec2) {
    Rest();
    g_core->PushEvent(EVENT_JOYSTICK_STOP);
}

bool* JoyStick::HeldKeys::FlagOf(engine::Key key) {
    if (key == kUpKey) return &up;
    if (key == kDownKey) return &down;
    if (key == kLeftKey) return &left;
    return key == kRightKey ? &right : nullptr;
}

void JoyStick::onKeyPressed(engine::Key key) {
    if (key == kAimKey) return g_core->PushEvent(EVENT_AIM);
    if (key == kAttackKey) return g_core->PushEvent(EVENT_NORMAL_ATTACK);
    if (bool* held = m_keys.FlagOf(key)) {
        // Read before the flag is set, so that only the first steering key sends a start, and
        // sends it ahead of its direction.
        const bool wasMoving = m_keys.Any();
        *held = true;
        if (!wasMoving) g_core->PushEvent(EVENT_JOYSTICK_START);
    }
    PushJoyStickChange();
}

void JoyStick::onKeyReleased(engine::Key key) {
    const bool wasMoving = m_keys.Any();
    if (bool* held = m_keys.FlagOf(key)) *held = false;
    PushJoyStickChange();
    // Stop waits for the last steering key. Letting go of up while right is held turns 45 into 0
    // and the stick goes on.
    if (wasMoving && !m_keys.Any()) g_core->PushEvent(EVENT_JOYSTICK_STOP);
}

void JoyStick::PushJoyStickChange() {
    // Opposite keys would cancel out in the sum below and leave a direction that was not meant, so
    // the last one sent stands.
    if ((m_keys.up && m_keys.down) || (m_keys.left && m_keys.right)) return;
    // Up and right give row 0 and column 2, which is 45; no key gives the middle, kNoAngle.
    const int angle = kKeyAngles[1 + m_keys.down - m_keys.up][1 + m_keys.right - m_keys.left];
    if (angle != kNoAngle) g_core->PushEvent(EVENT_JOYSTICK_CHANGED, angle);
}

}  // namespace game
