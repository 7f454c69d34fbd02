#pragma once

#include "API/ITimer.h"
#include "Module/Interface/IAim.h"

class ISession;
class oSERVER_CHANGE_TARGET_PUSH;

namespace game {

/// The target is the host's "target_id". It lasts as long as the timer that watches its distance.
class Aim final : public IAim, public tcore::ITimer {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    IObject* GetTarget() override;
    void CancelTarget() override;
    int GetAngleToTarget() override;

    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;
    void OnEnd(tcore::ICore* core, int id, const tcore::IContext& context, bool nonviolent, long long nowMs) override;

private:
    /// Each call takes the next of the enemies in range.
    void on_aim(tcore::ICore* core);
    void on_cancel_aim(tcore::ICore*) { CancelTarget(); }
    void on_player_dead(tcore::ICore* core, long long id);
    void on_player_release(tcore::ICore* core, IObject* object);
    void OnSERVER_CHANGE_TARGET_PUSH(tcore::ICore* core, ISession* session, const oSERVER_CHANGE_TARGET_PUSH& push);

    void TakeAim(IObject* host, const IObject* enemy);

    unsigned m_picks = 0;
};

}  // namespace game
