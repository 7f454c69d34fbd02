#pragma once

#include <optional>

#include "API/ITimer.h"
#include "Module/Interface/IMove.h"
#include "Module/Interface/IObject.h"
#include "Public/Geometry.h"

class ISession;
class oSFPID_STATE_MOVE_CORRECT_PUSH;
class oSFPID_STATE_MOVE_PUSH;

namespace game {

/// Only the host collides here: every other tank runs on until the server says otherwise. The server hears of the
/// host when it starts, turns and stops.
class Move final : public IMove, public tcore::ITimer {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    bool CheckGlide(IObject* object, int angle) override;

    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

private:
    using Pos = tools::geometry::Pos;

    void on_player_created(tcore::ICore* core, IObject* object);
    void on_player_release(tcore::ICore* core, IObject* object);
    /// The host is a player like the others here.
    void on_host_player_created(tcore::ICore*, IObject*) {}
    void on_host_player_release(tcore::ICore*, IObject*) {}
    void OnSFPID_STATE_MOVE_PUSH(tcore::ICore* core, ISession* session, const oSFPID_STATE_MOVE_PUSH& push);
    void OnSFPID_STATE_MOVE_CORRECT_PUSH(tcore::ICore* core, ISession* session,
                                         const oSFPID_STATE_MOVE_CORRECT_PUSH& push);

    void OnPlayerSpeedChanged(tcore::ICore*, IObject* object, const dc::layout&, const float&, const float&, bool);
    void OnPlayerSpeedRateChanged(tcore::ICore*, IObject* object, const dc::layout&, const float&, const float&, bool);
    void OnPlayerSpeedBaseChanged(tcore::ICore*, IObject* object, const dc::layout&, const float&, const float&, bool);
    void OnPlayerAngleChanged(tcore::ICore*, IObject* object, const dc::layout&, const long long&, const long long&,
                              bool);

    bool OnDecideStateMove(tcore::ICore* core, long long id);
    bool OnExecuteStateMove(tcore::ICore* core, long long id);
    bool OnExitStateMove(tcore::ICore* core, long long id);
    bool OnDecideExitStateDeath(tcore::ICore*, long long) { return false; }
    bool OnExecuteStateStop(tcore::ICore* core, long long id);

    void RestartTimer(long long id);
    /// Where the tank has come to by now; nothing when it is stuck. A blocked host is turned along the obstacle.
    static std::optional<Pos> CalcPosition(IObject* object, long long nowMs);
    /// Whether the host may go there. As soon as there is room, it also grows to its "new_radius".
    static bool CheckPoint(IObject* object, Pos goal, int angle);
};

}  // namespace game
