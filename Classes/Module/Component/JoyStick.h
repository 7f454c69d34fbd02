#pragma once

#include "Module/Interface/IMultiTouch.h"
#include "engine/scene/Sprite.h"

namespace game {

/// Rests at its origin and jumps under a thumb that lands in the lower left corner of the screen. With a keyboard,
/// E, S, D and F steer as well, Space aims and J fires.
class JoyStick final : public IJoyStick {
public:
    static engine::Ref<JoyStick> Create();
    /// The angle that filters repeated directions is one for all sticks, and lasts as long as the module.
    static void ForgetRememberedAngle();

    bool IsVisible() override { return true; }
    bool IsHit(engine::Vec2 point) override;

private:
    struct HeldKeys {
        bool up = false;
        bool down = false;
        bool left = false;
        bool right = false;

        bool Any() const { return up || down || left || right; }
        /// Null for a key that does not steer.
        bool* FlagOf(engine::Key key);
    };

    JoyStick(engine::Sprite* back, engine::Sprite* knob);

    void onEnter() override;
    void onTouchDown(engine::Vec2 point) override;
    void onTouchMove(engine::Vec2 point) override;
    void onTouchUp(engine::Vec2 point) override;
    void onTouchCancel(engine::Vec2 point) override { onTouchUp(point); }
    void onTouchHold() override {}
    void onTouchRelease() override {}

    void onKeyPressed(engine::Key key);
    void onKeyReleased(engine::Key key);
    void PushJoyStickChange();

    void Rest();

    engine::Vec2 m_centre;
    engine::Ref<engine::Sprite> m_back;
    engine::Ref<engine::Sprite> m_knob;
    HeldKeys m_keys;
};

}  // namespace game
