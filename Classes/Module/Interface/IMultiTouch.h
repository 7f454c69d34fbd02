#pragma once

#include <optional>
#include <span>

#include "API/ITimer.h"
#include "engine/input/Listener.h"
#include "engine/scene/Node.h"

/// A control that follows one finger of its own, so that several can be used at once. It hears every touch that
/// nothing has swallowed, and turns the one that began on it into the hooks below. Points are in design units.
class IMultiTouch : public engine::Layer, public tcore::ITimer {
public:
    /// Whether the control is ready for input. A touch that begins while it is not gets only hold and release.
    virtual bool IsVisible() = 0;
    virtual bool IsHit(engine::Vec2 point) = 0;

    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

protected:
    virtual void onTouchDown(engine::Vec2 point) = 0;
    virtual void onTouchMove(engine::Vec2 point) = 0;
    virtual void onTouchUp(engine::Vec2 point) = 0;
    virtual void onTouchCancel(engine::Vec2 point) = 0;
    /// The touch has lasted 300 ms.
    virtual void onTouchHold() = 0;
    /// The touch is over, in whatever way.
    virtual void onTouchRelease() = 0;

    void onEnter() override;
    /// Forgets the finger without calling a hook.
    void onExit() override;

private:
    struct TrackedTouch {
        int id = 0;
        engine::Vec2 start = {};
        bool downDelivered = false;
    };

    void onTouches(engine::TouchPhase phase, std::span<const engine::Touch> touches);
    void onTouchesBegan(std::span<const engine::Touch> touches);
    void onTouchesMoved(const engine::Touch& touch);
    void onTouchesEnded(const engine::Touch& touch);
    void onTouchesCancelled(const engine::Touch& touch);
    void LetGo(const engine::Touch& touch, bool cancelled);

    std::optional<TrackedTouch> m_tracked;
    engine::Ref<engine::MultiTouchListener> m_listener;
};

/// The movement stick. It speaks through `EVENT_JOYSTICK_START`, `EVENT_JOYSTICK_CHANGED` and `EVENT_JOYSTICK_STOP`.
class IJoyStick : public IMultiTouch {};
