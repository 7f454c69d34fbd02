/*
 * Chooses the enemy that the host aims at and keeps the choice as an id in the host's `target_id`
 * attribute. `on_aim` picks an enemy in range, and `TakeAim` marks it, tells the server and starts
 * a timer that watches the distance. The target is dropped through `CancelTarget` when it gets too
 * far away or when either side dies. The end of the timer clears the attribute as well, so killing
 * the timer is enough to lose the target.
 */
#include "Module/Aim/Aim.h"

#include <vector>

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IControl.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/IMatrix.h"
#include "Module/Interface/ITank.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Geometry.h"
#include "Public/Numbers.h"

namespace game {
namespace {

constexpr int kRangeTimer = 17;
constexpr int kRangeWatchMs = 33;

IObject* TargetOf(const IObject* host) {
    // Looked up from the id each time, so no pointer to an enemy is kept between calls.
    return FindTank(host->GetAttrInt64(dc::player::target_id));
}

bool IsDead(const IObject* object) {
    return g_fsm->CurrentState(object->GetID()) == kStateDeath;
}

float DistanceBetween(const IObject* a, const IObject* b) {
    return PositionOf(a).distanceTo(PositionOf(b));
}

std::vector<const IObject*> EnemiesInRange(const IObject* host) {
    std::vector<const IObject*> enemies;
    const oTankConfig* tank = TankConfigOf(host);
    // Without a configuration there is no range to measure by, so nobody counts as in range.
    if (!tank) return enemies;
    for (const long long id : g_matrix->GetAround(host->GetID())) {
        const IObject* other = FindTank(id);
        if (!other || SideOf(other) != kSideEnemy || other->GetAttrInt64(dc::player::invisible) != 0) continue;
        // An enemy at exactly the attack range is not picked, but `OnTimer` does not drop it there
        // either, as it asks for more than the range.
        if (DistanceBetween(host, other) < static_cast<float>(tank->attack_range)) enemies.push_back(other);
    }
    return enemies;
}

}  // namespace

bool Aim::Initialize(tcore::ICore*) {
    g_aim = this;
    return true;
}

bool Aim::Launch(tcore::ICore* core) {
    core->RegisterEvent(EVENT_AIM, HANDLER(Aim::on_aim));
    core->RegisterEvent(EVENT_CANCEL_AIM, HANDLER(Aim::on_cancel_aim));
    core->RegisterEvent(EVENT_PLAYER_DEAD, HANDLER(Aim::on_player_dead));
    core->RegisterEvent(EVENT_PLAYER_RELEASE, HANDLER(Aim::on_player_release));
    g_connection->Register(SERVER_CHANGE_TARGET_PUSH, HANDLER(Aim::OnSERVER_CHANGE_TARGET_PUSH));
    return true;
}

IObject* Aim::GetTarget() {
    const IObject* host = Host();
    if (!host) return nullptr;
    // Aims on demand when there is no target. The attribute is read again afterwards, since aiming
    // may have found nobody.
    if (!TargetOf(host)) on_aim(g_core);
    return TargetOf(host);
}

void Aim::CancelTarget() {
    IObject* host = Host();
    if (!TCHECK(host)) return;
    // The enemy must be found before the timer is killed, because `OnEnd` clears the id that
    // `TargetOf` reads.
    if (const IObject* enemy = TargetOf(host)) {
        if (ITank* view = enemy->GetView<ITank>()) view->CancelBeAimed();
    }
    g_core->KillTimer(this, kRangeTimer, host->GetID());
    host->SetAttrInt64(dc::player::target_id, 0);  // a target that only the server named has no timer to end it
    TCHECK(host->GetViewNode());
}

int Aim::GetAngleToTarget() {
    const IObject* host = Host();
    const IObject* enemy = TCHECK(host) ? TargetOf(host) : nullptr;
    // With no target, the angle is that of the joystick.
    if (!enemy) return g_control->GetJoyStickAngle();
    return tools::ToInt(tools::geometry::GetDirection(PositionOf(host), PositionOf(enemy)));
}

void Aim::on_aim(tcore::ICore*) {
    IObject* host = Host();
    if (!host || IsDead(host)) return;
    const std::vector<const IObject*> enemies = EnemiesInRange(host);
    if (enemies.empty()) return;
    // Each aim takes the next enemy in the list: with three in range, picks 4 and 5 give the
    // entries 1 and 2. The counter moves on even when the choice is the present target, in which
    // case nothing is sent.
    const IObject* chosen = enemies[m_picks++ % enemies.size()];
    if (chosen != TargetOf(host)) TakeAim(host, chosen);
}

void Aim::TakeAim(IObject* host, const IObject* enemy) {
    if (ITank* view = enemy->GetView<ITank>()) view->BeAimed();
    host->SetAttrInt64(dc::player::target_id, enemy->GetID());
    if (ITank* view = host->GetView<ITank>()) view->Aim();
    // On a change of target the timer already runs and this start is ignored. The running one then
    // watches the new target, as `OnTimer` reads the id anew.
    g_core->StartTimer(this, kRangeTimer, 0, tcore::kUnlimited, kRangeWatchMs, host->GetID());

    oCLINET_CHANGE_TARGET_REQ request;
    request.set_target_id(enemy->GetID());
    g_connection->Send(eSession_Battle, CLINET_CHANGE_TARGET_REQ, request);
}

void Aim::OnTimer(tcore::ICore*, int id, const tcore::IContext& context, long long) {
    // The context carries the host's id and not a pointer, so a firing for a tank that is gone or
    // is no longer the host does nothing.
    const IObject* host = id == kRangeTimer ? g_dccenter->FindObject(context.Value()) : nullptr;
    if (!IsHost(host)) return;
    const IObject* enemy = TargetOf(host);
    if (!enemy || IsDead(host)) return;
    const oTankConfig* tank = TankConfigOf(host);
    // This kills the timer from its own callback, which the timer manager allows: it frees the
    // timer once the callback has returned.
    if (tank && DistanceBetween(host, enemy) > static_cast<float>(tank->attack_range)) CancelTarget();
}

void Aim::OnEnd(tcore::ICore*, int, const tcore::IContext& context, bool, long long) {
    // Runs however the timer ends. The tank may already be gone by then, hence the check.
    if (IObject* host = FindTank(context.Value())) host->SetAttrInt64(dc::player::target_id, 0);
}

void Aim::on_player_dead(tcore::ICore*, long long id) {
    const IObject* host = Host();
    // Both the host's own death and that of its target end the aiming; other deaths are ignored.
    if (TCHECK(host) && (id == host->GetID() || id == host->GetAttrInt64(dc::player::target_id))) CancelTarget();
}

void Aim::on_player_release(tcore::ICore* core, IObject* object) {
    // Only a tank that has been aiming as host has such a timer; for others there is nothing to
    // kill.
    core->KillTimer(this, kRangeTimer, object->GetID());
}

void Aim::OnSERVER_CHANGE_TARGET_PUSH(tcore::ICore*, ISession*, const oSERVER_CHANGE_TARGET_PUSH& push) {
    // Applies to whichever tank the server names, not just the host, and starts no watch on the
    // distance.
    if (IObject* object = FindTank(push.player_id())) object->SetAttrInt64(dc::player::target_id, push.target_id());
}

}  // namespace game
