/*
 * Turns joystick, glide and attack events into state changes, new directions for the host and
 * skill requests to the battle session. The newest stick angle is kept in m_stickAngle; for a
 * moving host a timer writes it to the angle attribute later, so that quick turns merge into one.
 * During a glide, stick angles inside its range change only the view, and a second timer polls
 * until the stick's direction can be taken again. StopSteering ends the glide and both timers
 * together.
 */
#include "Module/Control/Control.h"

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IAim.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/ITank.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Numbers.h"
#include "engine/base/Clock.h"

namespace game {
namespace {

constexpr int kTurnTimer = 12;
/// Every turn of a moving host is a message to the server, so it takes no more than one in this time.
constexpr int kTurnDelayMs = 300;
constexpr int kGlideTimer = 13;
constexpr int kGlidePollMs = 16;

// A value above zero in either attribute blocks steering.
bool CanSteer(const IObject* host) {
    return host->GetAttrInt64(dc::player::ismove) <= 0 && host->GetAttrInt64(dc::player::controled) <= 0;
}

// Without a view there is no muzzle angle, so nothing is sent. A null victim leaves the request's
// target unset.
void SendAttack(const IObject* host, int skillId, const IObject* victim) {
    ITank* view = host->GetView<ITank>();
    if (!view) return;
    oCLIENT_CAST_SKILL_REQ request;
    request.set_skill_id(skillId);
    request.set_turret_angle(view->GetMuzzleAngle());
    if (victim) request.set_target(victim->GetID());
    g_connection->Send(eSession_Battle, CLIENT_CAST_SKILL_REQ, request);
}

}  // namespace

bool Control::Initialize(tcore::ICore*) {
    g_control = this;
    return true;
}

bool Control::Launch(tcore::ICore* core) {
    core->RegisterEvent(EVENT_JOYSTICK_START, HANDLER(Control::on_joystick_start));
    core->RegisterEvent(EVENT_JOYSTICK_CHANGED, HANDLER(Control::on_joystick_changed));
    core->RegisterEvent(EVENT_JOYSTICK_STOP, HANDLER(Control::on_joystick_stop));
    core->RegisterEvent(EVENT_HOST_PLAYER_CREATED, HANDLER(Control::on_host_player_created));
    core->RegisterEvent(EVENT_BATTLE_OVER, HANDLER(Control::on_battle_over));
    core->RegisterEvent(EVENT_GLIDE, HANDLER(Control::on_glide));
    core->RegisterEvent(EVENT_NORMAL_ATTACK, HANDLER(Control::on_normal_attack));
    return true;
}

void Control::on_joystick_start(tcore::ICore*) {
    g_fsm->EnterState(HostId(), kStateMove);
}

void Control::on_joystick_changed(tcore::ICore* core, int angle) {
    // Stored before the checks, because OnTimer and PollGlide read the newest angle from here and
    // not from the event.
    m_stickAngle = angle;
    IObject* host = Host();
    if (!host) return;
    // A turn that is still waiting is dropped as well, or it would change the direction of a host
    // that cannot be steered.
    if (!CanSteer(host)) return core->KillTimer(this, kTurnTimer);

    if (ITank* view = host->GetView<ITank>()) view->Rotate(angle);
    // Both ends belong to the range: with a glide from 30 to 90, a stick at 90 keeps it and one at
    // 91 ends it.
    if (m_glide && m_glide->from <= angle && angle <= m_glide->to) return;
    m_glide.reset();

    if (g_fsm->CurrentState(host->GetID()) == kStateMove) {
        // When 10, 20 and 30 arrive before the timer fires, only 30 is written, since OnTimer
        // reads m_stickAngle at that moment.
        core->StartTimer(this, kTurnTimer, kTurnDelayMs, 1, kTurnDelayMs);  // unless it runs already
    } else {
        host->SetAttrInt64(dc::player::angle, angle);
    }
}

void Control::on_joystick_stop(tcore::ICore*) {
    // Comes before the state change, so that no delayed turn reaches a host that has stopped.
    StopSteering();
    g_fsm->EnterState(HostId(), kStateStop);
}

void Control::on_host_player_created(tcore::ICore*, IObject* host) {
    // Until the stick moves, GetJoyStickAngle answers with the host's own direction.
    m_stickAngle = host->GetAttrInt(dc::player::angle);
}

void Control::on_battle_over(tcore::ICore*) {
    StopSteering();
}

void Control::StopSteering() {
    m_glide.reset();
    g_core->KillTimer(this, kTurnTimer);
    g_core->KillTimer(this, kGlideTimer);
}

void Control::on_glide(tcore::ICore* core, const events::oglide& axes) {
    m_glide = axes;
    // A waiting turn would write the stick's angle at once, which during a glide is left to
    // PollGlide.
    core->KillTimer(this, kTurnTimer);
    core->StartTimer(this, kGlideTimer, kGlidePollMs, tcore::kUnlimited, kGlidePollMs);
}

void Control::OnTimer(tcore::ICore*, int id, const tcore::IContext&, long long) {
    IObject* host = Host();
    if (!host) return StopSteering();
    if (id == kTurnTimer && host->GetAttrInt64(dc::player::angle) != m_stickAngle) {
        host->SetAttrInt64(dc::player::angle, m_stickAngle);
    } else {
        PollGlide(host);
    }
}

void Control::PollGlide(IObject* host) {
    // While CheckGlide answers true the glide goes on, and the next tick asks again. Otherwise the
    // host takes the stick's angle, and the glide and its timer end.
    if (g_move->CheckGlide(host, m_stickAngle)) return;
    host->SetAttrInt64(dc::player::angle, m_stickAngle);
    m_glide.reset();
    g_core->KillTimer(this, kGlideTimer);
}

void Control::on_normal_attack(tcore::ICore*) {
    const IObject* host = Host();
    const oTankConfig* tank = host ? TankConfigOf(host) : nullptr;
    // A missing host, tank configuration or skill configuration all end as a null `attack`.
    const oSkillConfig* attack = tank ? g_config->GetAllSkillConfig().Find(tank->attack) : nullptr;
    if (!attack) return;
    const long long now = engine::wallClockMs();
    // The attack's own cooldown and the public one must both be over; a time equal to either end
    // is enough.
    if (now < m_nextAttackMs || now < g_gamedata->GetSkillPublicCD()) return;

    const IObject* victim = g_aim->GetTarget();
    // Only a skill of type `target` needs a victim. Returning here leaves m_nextAttackMs as it
    // was, so the attempt costs no cooldown.
    if (!victim && attack->type == eSkillType::target) return;
    SendAttack(host, tank->attack, victim);
    // An attack_speed of 0 gives a rate of 1, and 0.5 gives 1.5.
    const float rate = 1 + host->GetAttrFloat(dc::player::attack_speed);
    m_nextAttackMs = now + tools::ToInt(static_cast<float>(tools::Ratio(attack->cd, rate)));
}

}  // namespace game
