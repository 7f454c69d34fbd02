/*
 * Declares the skill button, which keeps its own copy of the config and its own cast time. Move,
 * release and cancel are passed on through TouchAt and Report, which add angle, distance and time
 * held.
 */
#pragma once

#include <array>

#include "Module/Interface/IJoyButton.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace game {

/// A skill's icon, inside a ring that fills with energy and under a cover that unwinds while the skill cools down.
class JoyButton final : public IJoyButton {
public:
    static engine::Ref<JoyButton> Create(const btConfig& config);

    bool IsVisible() override;
    bool IsHit(engine::Vec2 point) override;

    void SetButtonCallBack(eBtEvent event, Callback callback) override;
    const btConfig& GetConfig() const override { return m_config; }
    void SetLastCastTick(long long ms) override { m_lastCastTick = ms; }
    void FlushCD() override;

private:
    explicit JoyButton(const btConfig& config) : m_config(config) {}
    bool init();

    void onTouchDown(engine::Vec2 point) override;
    void onTouchMove(engine::Vec2 point) override { Report(eBtEvent_Move, TouchAt(point)); }
    void onTouchUp(engine::Vec2 point) override { Report(eBtEvent_Release, TouchAt(point)); }
    void onTouchCancel(engine::Vec2 point) override { Report(eBtEvent_Cancel, TouchAt(point)); }
    void onTouchHold() override;
    void onTouchRelease() override;

    // In world coordinates, like the touch points it is compared with, and worked out anew on each
    // call, so it follows a button that moves.
    engine::Vec2 Centre() const { return toWorld({}); }
    ButtonTouch TouchAt(engine::Vec2 point) const;
    void Report(eBtEvent event, const ButtonTouch& touch);

    void update(float) override { updateState(); }
    void updateState();
    void ShowEnergyFull(bool full);

    btConfig m_config;
    engine::Ref<engine::Node> m_icon;
    engine::Ref<engine::ProgressTimer> m_cover;
    engine::Ref<engine::ProgressTimer> m_energyRing;
    engine::Ref<engine::Sprite> m_fullMarker;
    // What ShowEnergyFull last showed; it lets updateState leave a running blink alone.
    bool m_energyFull = false;
    // Wall clock milliseconds. Zero, for a skill not yet cast, lies so far back that the cooldown
    // counts as over.
    long long m_lastCastTick = 0;
    long long m_touchDownTick = 0;
    // Indexed by event; an empty entry means that nobody listens.
    std::array<Callback, eBtEvent_Count> m_callbacks;
};

}  // namespace game
