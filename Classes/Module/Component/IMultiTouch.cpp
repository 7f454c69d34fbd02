/*
 * Follows one finger at a time and turns the engine's touches into down, move, up, cancel, hold
 * and release calls on the derived control. A finger that lands on a control whose IsVisible is
 * false is still followed: it gets hold and release, but no down, move, up or cancel. The listener
 * and the tracked finger last from onEnter to onExit.
 */
#include "Module/Interface/IMultiTouch.h"

#include <algorithm>

#include "API/ICore.h"
#include "Public/Geometry.h"

namespace {

constexpr int kHoldTimer = 0;
constexpr long long kHoldMs = 300;
/// A drag in a direction from here up to a full turn is no hold, however short it is.
constexpr float kHoldEndingDirection = 230;

}  // namespace

void IMultiTouch::onEnter() {
    m_listener = engine::make<engine::MultiTouchListener>();
    m_listener->onTouches = std::bind_front(&IMultiTouch::onTouches, this);
    addListener(m_listener);
}

void IMultiTouch::onExit() {
    // Leaving the screen drops the finger silently, with no up, cancel or release. The timer must
    // go too, or a hold could still fire.
    g_core->KillTimer(this, kHoldTimer);
    removeListener(m_listener);
    m_tracked.reset();
}

void IMultiTouch::onTouches(engine::TouchPhase phase, std::span<const engine::Touch> touches) {
    if (phase == engine::TouchPhase::Began) return onTouchesBegan(touches);
    if (!m_tracked) return;
    // From here on only the tracked finger counts; the others are ignored until it is let go.
    const auto touch = std::ranges::find(touches, m_tracked->id, &engine::Touch::id);
    if (touch == touches.end()) return;
    if (phase == engine::TouchPhase::Moved) return onTouchesMoved(*touch);
    if (phase == engine::TouchPhase::Cancelled) return onTouchesCancelled(*touch);
    onTouchesEnded(*touch);
}

void IMultiTouch::onTouchesBegan(std::span<const engine::Touch> touches) {
    if (m_tracked) return;
    for (const engine::Touch& touch : touches) {
        if (!IsHit(touch.location)) continue;
        g_core->StartTimer(this, kHoldTimer, kHoldMs, 1, kHoldMs);
        // The answer of IsVisible is stored, so that a change during the touch cannot give an up
        // without its down.
        m_tracked = {.id = touch.id, .start = touch.location, .downDelivered = IsVisible()};
        if (m_tracked->downDelivered) return onTouchDown(touch.location);
    }
}

void IMultiTouch::onTouchesMoved(const engine::Touch& touch) {
    // A direction of 270 ends the hold, one of 90 leaves the timer running.
    if (tools::geometry::GetDirection(m_tracked->start, touch.location) >= kHoldEndingDirection) {
        g_core->KillTimer(this, kHoldTimer);
    }
    if (m_tracked->downDelivered) onTouchMove(touch.location);
}

void IMultiTouch::onTouchesEnded(const engine::Touch& touch) {
    LetGo(touch, false);
}

void IMultiTouch::onTouchesCancelled(const engine::Touch& touch) {
    LetGo(touch, true);
}

void IMultiTouch::LetGo(const engine::Touch& touch, bool cancelled) {
    g_core->KillTimer(this, kHoldTimer);
    if (m_tracked->downDelivered) cancelled ? onTouchCancel(touch.location) : onTouchUp(touch.location);
    onTouchRelease();
    // Reset comes last, so a touch that begins while the callbacks run is still turned away.
    m_tracked.reset();
}

void IMultiTouch::OnTimer(tcore::ICore*, int id, const tcore::IContext&, long long) {
    if (id == kHoldTimer) onTouchHold();
}
