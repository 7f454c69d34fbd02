#pragma once

#include <optional>

#include "API/ITimer.h"
#include "Module/Interface/IControl.h"
#include "Module/Interface/IMove.h"

namespace game {

class Control final : public IControl, public tcore::ITimer {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    int GetJoyStickAngle() override { return m_stickAngle; }

    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

private:
    void on_joystick_start(tcore::ICore* core);
    void on_joystick_changed(tcore::ICore* core, int angle);
    void on_joystick_stop(tcore::ICore* core);
    void on_host_player_created(tcore::ICore* core, IObject* host);
    void on_battle_over(tcore::ICore* core);
    void on_glide(tcore::ICore* core, const events::oglide& axes);
    void on_normal_attack(tcore::ICore* core);

    void StopSteering();
    /// Turns the host back to the stick as soon as the way there is free.
    void PollGlide(IObject* host);

    int m_stickAngle = 0;
    /// While the host slides along an obstacle, the directions of the stick that lead into it.
    std::optional<events::oglide> m_glide;
    long long m_nextAttackMs = 0;
};

}  // namespace game
