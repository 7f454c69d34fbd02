/*
 * Runs the team battle's screen: experience, score board and the voices about towers and the
 * standing. The scores are shown at entry, and LeadOf later picks the voice for the standing. The
 * tower alarm is a small cycle of m_mayAlert and one timer: an alarm clears the flag, and the
 * timer sets it again after 20 seconds.
 */
#include "Module/UI/War/UITeamwar.h"

#include "Module/Common/Analytics.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IGame.h"
#include "Proto/Game.pb.h"

namespace game {
namespace {

constexpr int kAlertPauseTimer = 45;
constexpr int kAlertPauseMs = 20'000;
constexpr const char* kTowerEvent = "tank_destory_tower_num_teamwar_finish";

}  // namespace

UITeamwar::UITeamwar() : WarOverlay(team, "teamwar_enter_num", "tank_usetimes_teamwar") {}

bool UITeamwar::Initialize(tcore::ICore*) {
    g_uiteamwar = this;
    return true;
}

bool UITeamwar::Launch(tcore::ICore*) {
    RegisterOverlayScene();
    return true;
}

void UITeamwar::OnInit(tcore::ISceneLayer* layer) {
    AttachVersusPieces(layer);
}

void UITeamwar::OnEnter(tcore::ISceneLayer*, IObject* host) {
    // OnExit kills the timer that would set this again, so a battle left during the pause would
    // otherwise begin the next one mute.
    m_mayAlert = true;
    ShowExperience(host);
    StartBattle(host);
    m_scores.Show(Root());
    ListenToVersusEvents();
    Listen(EVENT_TOWER_DEAD, HANDLER(UITeamwar::on_tower_dead));
    Listen(EVENT_TWO_AND_FOUR_MINUTE_AFTER_START_WAR, HANDLER(UITeamwar::on_two_and_four_minute_after_start_war));
    Listen(EVENT_ATTR_CHANGE, HANDLER(UITeamwar::on_attr_change));
}

void UITeamwar::OnExit() {
    m_scores.Forget();
    g_core->KillTimer(this, kAlertPauseTimer);
}

void UITeamwar::on_attr_change(tcore::ICore* core, const oSERVER_ATTR_CHANGE_PUSH& push) {
    const IObject* changed = FindTank(push.player_id());
    // The exchange stands last so that a change on an enemy tank does not use up the alarm.
    if (!TCHECK(changed && Host()) || SideOf(changed) == kSideEnemy || !std::exchange(m_mayAlert, false)) return;
    core->PlayEffect("audio/tower_alert.mp3");
    core->StartTimer(this, kAlertPauseTimer, kAlertPauseMs, 1, kAlertPauseMs);
}

void UITeamwar::on_tower_dead(tcore::ICore* core, const oSERVER_MONSTER_DEATH_PUSH& push) {
    const IObject* fallen = FindTank(push.id());
    const IObject* battle = g_game->GetBattle();
    // Praise and analytics are for a tower of the enemy side that the host himself shot.
    if (!TCHECK(fallen && Host() && battle) || SideOf(fallen) != kSideEnemy || push.shot_id() != HostId()) return;
    core->PlayEffect("audio/tower_congratulation.mp3");
    TrackFor(battle->GetID(), kTowerEvent);
    TrackFor(Host()->GetAttrInt64(dc::player::use_tank_id), kTowerEvent);
}

void UITeamwar::on_two_and_four_minute_after_start_war(tcore::ICore* core) {
    if (!TCHECK(Host())) return;
    const long long lead = m_scores.LeadOf(Host());
    // A tie plays nothing.
    if (lead != 0) core->PlayEffect(lead > 0 ? "audio/team_congratulation.mp3" : "audio/team_encourage.mp3");
}

}  // namespace game
