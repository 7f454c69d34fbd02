/*
 * Drives tanks across the map with one repeating timer for each tank in the move state. Writing a
 * tank's angle enters that state, the state starts the timer, and each tick works out a new place
 * from the speed and the time since "movetick". Only the host's way is checked against walls and
 * reported to the server; other tanks follow the server's pushes and roll on unchecked in between.
 * Code that places a tank here also renews "movetick", since the next tick measures its step from
 * there.
 */
#include "Module/Move/Move.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "Module/Common/BattleObjects.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IMap.h"
#include "Module/Interface/IMatrix.h"
#include "Module/Interface/ITank.h"
#include "Proto/Framework.pb.h"
#include "Public/Numbers.h"
#include "engine/base/Clock.h"

namespace game {
namespace {

using tools::geometry::GetTargetPos;
using tools::geometry::Pos;

// Tells this timer apart in OnTimer, which ignores other ids.
constexpr int kMoveTimer = 9;
// Only the interval: the length of a step follows the time that really passed.
constexpr int kStepMs = 20;
/// After a longer stall the host stops, rather than leap over whatever lies between.
constexpr int kLongestStepMs = 300;
constexpr int kQuarterTurn = 90;

/// The heading as it stands, which a glide may leave at 360 and a push at any number of degrees.
int HeadingOf(const IObject* object) {
    return static_cast<int>(object->GetAttrInt64(dc::player::angle));
}

float DistanceIn(const IObject* object, double milliseconds) {
    // Speed is in map units per second: 200 over 20 ms gives 4 units.
    return object->GetAttrFloat(dc::player::speed) * static_cast<float>(milliseconds) / 1000;
}

/// The two front corners and the middle of the front of a square that reaches `radius` from its centre.
std::array<Pos, 3> GetAngleFrontTwoPos(Pos centre, int angle, float radius) {
    // The corners lie on the diagonals, 45 degrees to each side: a radius of 30 puts them 42.4
    // away, and their middle exactly 30 straight ahead.
    const float toCorner = radius * std::numbers::sqrt2_v<float>;
    const Pos left = GetTargetPos(centre, angle + kQuarterTurn / 2, toCorner);
    const Pos right = GetTargetPos(centre, angle - kQuarterTurn / 2, toCorner);
    return {left, right, (left + right) / 2};
}

bool FrontIsBlocked(Pos centre, int angle, float radius) {
    engine::TileMap* map = CurrentMap();
    // Without a map everything counts as blocked. Otherwise one blocked point of the three is
    // enough.
    return !map || std::ranges::any_of(GetAngleFrontTwoPos(centre, angle, radius), [map](Pos point) {
        return g_map->CheckIfBlock(tools::ToInt(point.x), tools::ToInt(point.y), map);
    });
}

/// Moves the object, its place in the grid and its view.
void Place(IObject* object, Pos wanted) {
    SetPosition(object, wanted);
    // Read back after the write, so that the grid and the view follow what the object really
    // holds.
    const Pos position = PositionOf(object);
    g_matrix->MoveTo(object->GetID(), position.x, position.y);
    if (engine::Node* view = object->GetViewNode()) view->setPosition(position);
}

void DeriveSpeed(IObject* object) {
    // The rate is a change relative to the base: 200 with 0.5 gives 300, with -0.25 it gives 150.
    // Writing the speed in turn calls OnPlayerSpeedChanged.
    const float factor = 1 + object->GetAttrFloat(dc::player::speed_rate);
    object->SetAttrFloat(dc::player::speed, tools::Finite(object->GetAttrFloat(dc::player::speed_base) * factor));
}

void ReportIfHost(const IObject* object, eState state) {
    // Other tanks get their movement from the server, so there is nothing to tell it about them.
    if (!IsHost(object)) return;
    const Pos position = PositionOf(object);
    oCFPID_STATE_MOVE report;
    report.set_tick(g_gamedata->GetServerTick());
    report.set_state(state);
    report.set_x(position.x);
    report.set_y(position.y);
    report.set_angle(HeadingOf(object));
    g_connection->Send(eSession_Battle, CFPID_STATE_MOVE, report);
}

}  // namespace

// The messages and the callbacks of each tank go by the bare function's name, the events by "Move::" and its name.
#define BARE_HANDLER(method) ::tcore::BindHandler<&Move::method>(this, #method)

bool Move::Initialize(tcore::ICore*) {
    g_move = this;
    return true;
}

bool Move::Launch(tcore::ICore* core) {
    core->RegisterEvent(EVENT_PLAYER_CREATED, HANDLER(Move::on_player_created));
    core->RegisterEvent(EVENT_HOST_PLAYER_CREATED, HANDLER(Move::on_host_player_created));
    core->RegisterEvent(EVENT_PLAYER_RELEASE, HANDLER(Move::on_player_release));
    core->RegisterEvent(EVENT_HOST_PLAYER_RELEASE, HANDLER(Move::on_host_player_release));
    g_connection->Register(SFPID_STATE_MOVE_CORRECT_PUSH, BARE_HANDLER(OnSFPID_STATE_MOVE_CORRECT_PUSH));
    g_connection->Register(SFPID_STATE_MOVE_PUSH, BARE_HANDLER(OnSFPID_STATE_MOVE_PUSH));
    return true;
}

// Hooks one tank's attributes and states. The callbacks are registered for each object, so this
// has to run for a tank before writing its angle or speed has any effect here.
void Move::on_player_created(tcore::ICore*, IObject* object) {
    object->TRegAttrModifyCall(dc::player::speed, BARE_HANDLER(OnPlayerSpeedChanged));
    object->TRegAttrModifyCall(dc::player::speed_rate, BARE_HANDLER(OnPlayerSpeedRateChanged));
    object->TRegAttrModifyCall(dc::player::speed_base, BARE_HANDLER(OnPlayerSpeedBaseChanged));
    object->TRegAttrModifyCall(dc::player::angle, BARE_HANDLER(OnPlayerAngleChanged));

    const long long id = object->GetID();
    g_fsm->RegisterDecideStateEnter(id, kStateMove, BARE_HANDLER(OnDecideStateMove));
    g_fsm->RegisterStateExecute(id, kStateMove, BARE_HANDLER(OnExecuteStateMove));
    g_fsm->RegisterStateExit(id, kStateMove, BARE_HANDLER(OnExitStateMove));
    g_fsm->RegisterDecideStateExit(id, kStateDeath, BARE_HANDLER(OnDecideExitStateDeath));
    g_fsm->RegisterStateExecute(id, kStateStop, BARE_HANDLER(OnExecuteStateStop));
}

void Move::on_player_release(tcore::ICore*, IObject* object) {
    // Leaving the move state is what kills the timer, so a released tank must not stay in it.
    g_fsm->ForceEnterState(object->GetID(), kStateStop);
}

// Puts a tank where the server says. The state comes last on purpose: writing the angle can itself
// set a standing tank moving through OnPlayerAngleChanged, and a stop in the push has to win over
// that. Pushes for unknown tanks are ignored.
void Move::OnSFPID_STATE_MOVE_PUSH(tcore::ICore*, ISession*, const oSFPID_STATE_MOVE_PUSH& push) {
    IObject* object = FindTank(push.id());
    if (!object) return;
    Place(object, {push.x(), push.y()});
    object->SetAttrInt64(dc::player::angle, push.angle());
    object->SetAttrInt64(dc::player::movetick, push.tick());
    if (push.state() == eState::stop) g_fsm->ForceEnterState(push.id(), kStateStop);
    if (push.state() == eState::move) g_fsm->EnterState(push.id(), kStateMove);
}

// Moves the host to the server's position and leaves its heading and state alone.
void Move::OnSFPID_STATE_MOVE_CORRECT_PUSH(tcore::ICore*, ISession*, const oSFPID_STATE_MOVE_CORRECT_PUSH& push) {
    IObject* host = Host();
    if (!host) return;
    Place(host, {push.x(), push.y()});
    // The next step is measured from the correction, not from the tick before it.
    host->SetAttrInt64(dc::player::movetick, engine::wallClockMs());
}

void Move::OnPlayerSpeedChanged(tcore::ICore*, IObject* object, const dc::layout&, const float&, const float&, bool) {
    // Only a moving tank has a timer to restart.
    if (g_fsm->CurrentState(object->GetID()) == kStateMove) RestartTimer(object->GetID());
}

void Move::OnPlayerSpeedRateChanged(tcore::ICore*, IObject* object, const dc::layout&, const float&, const float&,
                                    bool) {
    DeriveSpeed(object);
}

void Move::OnPlayerSpeedBaseChanged(tcore::ICore*, IObject* object, const dc::layout&, const float&, const float&,
                                    bool) {
    DeriveSpeed(object);
}

void Move::OnPlayerAngleChanged(tcore::ICore*, IObject* object, const dc::layout&, const long long&, const long long&,
                                bool) {
    // A moving tank only reports its new heading. A standing one is set going by the turn, if
    // OnDecideStateMove allows it, and the report then comes from OnExecuteStateMove.
    if (g_fsm->CurrentState(object->GetID()) == kStateMove) {
        ReportIfHost(object, eState::move);
    } else {
        g_fsm->EnterState(object->GetID(), kStateMove);
    }
}

bool Move::OnDecideStateMove(tcore::ICore*, long long id) {
    // Other tanks are never refused, as the server has already decided for them.
    if (id != HostId()) return true;
    const IObject* host = Host();
    if (!TCHECK(host)) return false;
    const int angle = HeadingOf(host);
    // Looks one regular step ahead: at a speed of 200 that is 4 units. A host that faces a wall
    // does not even start.
    const Pos next = GetTargetPos(PositionOf(host), angle, DistanceIn(host, kStepMs));
    return !FrontIsBlocked(next, angle, host->GetAttrFloat(dc::player::radius));
}

bool Move::OnExecuteStateMove(tcore::ICore*, long long id) {
    IObject* object = g_dccenter->FindObject(id);
    ITank* view = object ? object->GetView<ITank>() : nullptr;
    if (!view) return false;
    view->Rotate(HeadingOf(object));
    view->LoadAnimation(eTankAnimation::Move);
    RestartTimer(id);
    // Without this the first tick would count the time before the start as driving time and make
    // the tank leap.
    object->SetAttrInt64(dc::player::movetick, engine::wallClockMs());
    ReportIfHost(object, eState::move);
    return true;
}

bool Move::OnExitStateMove(tcore::ICore* core, long long id) {
    // The timer goes first and by id alone, so it ends even when the object is already gone.
    core->KillTimer(this, kMoveTimer, id);
    const IObject* object = g_dccenter->FindObject(id);
    if (ITank* view = object ? object->GetView<ITank>() : nullptr) view->StopAnimation(eTankAnimation::Move);
    return true;
}

bool Move::OnExecuteStateStop(tcore::ICore*, long long id) {
    IObject* object = g_dccenter->FindObject(id);
    if (!object) return false;
    object->SetAttrInt64(dc::player::movetick, engine::wallClockMs());
    ReportIfHost(object, eState::stop);
    return true;
}

// Killing before starting keeps a tank at one timer. The id goes along as the context, from which
// OnTimer finds the tank again.
void Move::RestartTimer(long long id) {
    g_core->KillTimer(this, kMoveTimer, id);
    g_core->StartTimer(this, kMoveTimer, kStepMs, tcore::kUnlimited, kStepMs, id);
}

void Move::OnTimer(tcore::ICore*, int id, const tcore::IContext& context, long long nowMs) {
    IObject* object = id == kMoveTimer ? g_dccenter->FindObject(context.Value()) : nullptr;
    if (!object) return;

    if (const std::optional<Pos> position = CalcPosition(object, nowMs)) {
        Place(object, *position);
        // The next tick measures from here, so each stretch of time is used once.
        object->SetAttrInt64(dc::player::movetick, nowMs);
    } else {
        // No free place was found, or the step was too long; leaving the move state ends the
        // timer.
        g_fsm->EnterState(object->GetID(), kStateStop);
    }
}

// Works out where the tank is by now. The distance grows with the time passed, so a late tick
// makes up for itself: 45 ms at a speed of 200 give 9 units. Other tanks simply go straight on. A
// host that cannot do so tries to slide along the wall on one of the two axes next to its heading,
// and gets nothing if both are blocked.
std::optional<Pos> Move::CalcPosition(IObject* object, long long nowMs) {
    const auto since = static_cast<double>(object->GetAttrInt64(dc::player::movetick));
    const float distance = DistanceIn(object, static_cast<double>(nowMs) - since);
    const Pos from = PositionOf(object);
    const int angle = HeadingOf(object);
    const Pos ahead = GetTargetPos(from, angle, distance);
    if (!IsHost(object) || CheckPoint(object, ahead, angle)) return ahead;

    // A heading of 130 lies between 90 and 180; one of 300 lies between 270 and 360.
    const int lower = angle / kQuarterTurn * kQuarterTurn;
    const events::oglide axes{lower, lower + kQuarterTurn};
    // The lower axis is tried first and wins when both are free.
    for (const int axis : {axes.from, axes.to}) {
        const Pos aside = GetTargetPos(from, axis, distance);
        if (!CheckPoint(object, aside, axis)) continue;
        g_core->PushEvent(EVENT_GLIDE, axes);
        // The tank is in the move state here, so this write also reports the new heading to the
        // server. Its position is still the old one, which OnTimer replaces once it has the
        // result.
        object->SetAttrInt64(dc::player::angle, axis);
        return aside;
    }
    return std::nullopt;
}

// Tells whether the host may step to the goal. It can also change the tank: this is where a
// waiting new radius takes effect.
bool Move::CheckPoint(IObject* object, Pos goal, int angle) {
    if (!TCHECK(g_dccenter->FindObject(object->GetAttrInt64(dc::player::battleid)))) return false;
    if (FrontIsBlocked(goal, angle, object->GetAttrFloat(dc::player::radius))) return false;

    // Zero means that no growth is waiting. The larger size is taken on only where its front is
    // free, so that a tank does not grow into a wall; until then it keeps the old radius and tries
    // again at the next check.
    const float grown = object->GetAttrFloat(dc::player::new_radius);
    if (grown != 0 && !FrontIsBlocked(goal, angle, grown)) {
        object->SetAttrFloat(dc::player::radius, grown);
        object->SetAttrFloat(dc::player::new_radius, 0);
    }
    // At a speed of 200 the limit is 60 units. The comparison is strict, so a tank without speed
    // fails it as well and comes to a stop.
    return PositionOf(object).distanceTo(goal) < DistanceIn(object, kLongestStepMs);
}

// True when the front at this angle is blocked where the tank stands now, without any step ahead,
// and for an object that has no tank config.
bool Move::CheckGlide(IObject* object, int angle) {
    if (!TankConfigOf(object)) return true;
    return FrontIsBlocked(PositionOf(object), angle, object->GetAttrFloat(dc::player::radius));
}

}  // namespace game

#undef BARE_HANDLER
