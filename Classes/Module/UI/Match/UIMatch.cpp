/*
 * Runs the match room, from the choice of tank to the connection with the battle. SetData stores
 * the pushed state of the room, which on_scene_enter then draws, so it has to come first. Choices
 * and presses go to the server as requests, and the player's own readiness changes only when the
 * server's answer arrives. Two timers share OnTimer: one redraws the button's countdown, the other
 * limits the wait for an answer about the match. m_matchRequested blocks a second request, while
 * m_waitingForMatch tells whether the wait timer is running.
 */
#include "Module/UI/Match/UIMatch.h"

#include <climits>

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Modes.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Tools.h"

namespace game {
namespace {

constexpr const char* kScene = "match";
// OnTimer tells the two timers apart by these ids alone, so they must differ.
constexpr int kCountdownTimer = 39;
constexpr int kMatchWaitTimer = 40;
constexpr int kSecondMs = 1000;
/// How long "Matching" waits for the next answer about the match before it gives up with "Match error". The room
/// stays, and an answer that comes later still leads into the battle.
constexpr int kMostMatchWaitMs = 30'000;

void SendOrWarn(short id, const google::protobuf::Message& message) {
    if (!g_connection->Send(eSession_Gate, id, message)) ShowNetworkWarning();
}

}  // namespace

bool UIMatch::Initialize(tcore::ICore*) {
    g_uimatch = this;
    return true;
}

bool UIMatch::Launch(tcore::ICore* core) {
    RegisterScene(kScene, HANDLER(UIMatch::on_scene_init), HANDLER(UIMatch::on_scene_enter),
                  HANDLER(UIMatch::on_scene_exit));
    core->RegisterEvent(EVENT_MATCH_SELECT_TANK, HANDLER(UIMatch::on_match_select_tank));
    core->RegisterEvent(EVENT_MATCH_SELECT_PLAN, HANDLER(UIMatch::on_match_select_plan));
    core->RegisterEvent(EVENT_LEAVE_TEAM, HANDLER(UIMatch::on_leave_team));
    core->RegisterEvent(EVENT_SESSION_DISCONNECTED, HANDLER(UIMatch::on_session_disconnected));
    core->RegisterEvent(EVENT_TANKS_BUY_TANK_SUCCESS, HANDLER(UIMatch::on_tanks_buy_tank_success));
    core->RegisterEvent(EVENT_TANKS_BUY_SKIN_SUCCESS, HANDLER(UIMatch::on_tanks_buy_skin_success));
    FollowGoldExchange(kScene);

    g_connection->Register(SERVER_MATCH_READY_AWS, HANDLER(UIMatch::OnSERVER_MATCH_READY_AWS));
    g_connection->Register(SERVER_MATCH_READY_PUSH, HANDLER(UIMatch::OnSERVER_MATCH_READY_PUSH));
    g_connection->Register(SERVER_MATCH_CANCEL_AWS, HANDLER(UIMatch::OnSERVER_MATCH_CANCEL_AWS));
    g_connection->Register(SERVER_MATCH_CANCEL_PUSH, HANDLER(UIMatch::OnSERVER_MATCH_CANCEL_PUSH));
    g_connection->Register(SERVER_MATCH_GAME_AWS, HANDLER(UIMatch::OnSERVER_MATCH_GAME_AWS));
    m_loadout.LoadSkillTip();
    return true;
}

// Splits the pushed list: the player's own entry sets plan, tank and status here, and the others
// go to the panels. The status starts as not_ready, so it does not carry over from an earlier room
// if the list lacks the player.
void UIMatch::SetData(const oSERVER_MATCH_LEADER_READY_PUSH& push) {
    m_deadline = push.tick();
    m_leader = push.team_leader();
    m_type = push.type();
    m_status = not_ready;
    std::vector<oMemberInfo> others;
    for (const oMemberInfo& member : push.member_list()) {
        if (member.player_id() != g_gamedata->GetAccountInfo().account) {
            others.push_back(member);
            continue;
        }
        m_loadout.SetPlan(member.plan_id());
        g_gamedata->SetSelectedTankId(member.tank_id());
        m_status = member.status();
    }
    m_members.Reset(m_leader, std::move(others));
}

void UIMatch::on_scene_init(tcore::ICore*, tcore::ISceneLayer* layer) {
    m_matchButton = Find<engine::Button>(layer->GetUIRoot(), "pnl_btn/btn_match");
    OnPress(m_matchButton, [this] { on_btn_match(); });

    // Readiness is tested at each press and not when the button is bound, because it changes while
    // the scene is open. A ready player has to cancel before leaving.
    const auto unlessReady = [this](void (*action)(), const char* name) -> tcore::Handler<void()> {
        return {[this, action] {
                    if (!IsReady()) action();
                },
                nullptr, name};
    };
    BindButton(layer, "btn_back", unlessReady(LeaveTeam, "UIMatch::btn_back"));
    BindButton(layer, "btn_add_diamond", unlessReady(ShowUnderDevelopment, "UIMatch::btn_add_diamond"));
    BindButton(layer, "btn_add_gold", unlessReady(ShowUnderDevelopment, "UIMatch::btn_add_gold"));
}

void UIMatch::on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer) {
    // Only a player who is ready has nothing left to do but wait. One who is not, a leader who has not asked for the
    // match above all, is the one the match waits for.
    if (m_enterWaiting && IsReady()) {
        // The text is already on this layer, so the empty string below makes WaitForMatch start
        // only the timer.
        layer->Loading("Matching");
        WaitForMatch("");
    }
    UpdateMoney();
    m_loadout.Show(layer->GetUIRoot(), m_type == expedition);
    m_members.Show(layer->GetUIRoot());
    ShowMatchButton();
    // An expedition has no deadline and therefore no countdown. For the other modes the timer
    // keeps ticking after zero, when the button stays disabled.
    if (m_type != expedition && SecondsLeft() > 0) {
        core->StartTimer(this, kCountdownTimer, kSecondMs, tcore::kUnlimited, kSecondMs);
    }
    TrackScene();
}

void UIMatch::on_scene_exit(tcore::ICore* core, tcore::ISceneLayer*) {
    core->KillTimer(this, kCountdownTimer);
    // A match asked for and not answered stays bounded, so that a room left meanwhile does not keep it out for ever.
    if (!m_matchRequested) StopWaitingForMatch();
    // The request to enter waiting holds for one visit; SetNeedLoading has to be called again for
    // the next.
    m_enterWaiting = false;
}

void UIMatch::OnTimer(tcore::ICore*, int id, const tcore::IContext&, long long) {
    if (id != kMatchWaitTimer) return ShowMatchButton();
    if (InScene(kScene)) return ShowMatchError();
    // Outside the room the wait ends without an alert. The flag must still fall, or RequestMatch
    // would turn down every later press.
    StopWaitingForMatch();
    m_matchRequested = false;
}

void UIMatch::WaitForMatch(const std::string& text) {
    if (!text.empty()) CurrentLayer()->Loading(text);
    // Ending the earlier wait first gives each new answer the full 30 seconds instead of what was
    // left of the last period.
    StopWaitingForMatch();
    m_waitingForMatch = true;
    g_core->StartTimer(this, kMatchWaitTimer, kMostMatchWaitMs, 1, kMostMatchWaitMs);
}

void UIMatch::StopWaitingForMatch() {
    g_core->KillTimer(this, kMatchWaitTimer);
    m_waitingForMatch = false;
}

void UIMatch::ShowMatchError() {
    StopWaitingForMatch();
    if (InScene(kScene)) EndEveryWait();
    // Clearing the flag lets the leader ask again after a refusal or a timeout.
    m_matchRequested = false;
    ShowAlert("Warning", "Match error");
}

bool UIMatch::IsLeader() const {
    return m_leader == g_gamedata->GetAccountInfo().account;
}

// Rounds down to whole seconds: with a deadline of 15999 and a server tick of 10000, 5999 ms are
// left and the result is 5. Less than a second gives 0, which already disables the button in a
// timed mode.
int UIMatch::SecondsLeft() const {
    const long long now = g_gamedata->GetServerTick();
    if (m_deadline <= now) return 0;
    // The deadline is later than now at this point, so the unsigned difference is correct even
    // where a signed one would overflow. The clamp below keeps the narrowing to int in range.
    const unsigned long long msLeft = static_cast<unsigned long long>(m_deadline) - now;
    return static_cast<int>(std::min<unsigned long long>(msLeft / kSecondMs, INT_MAX));
}

void UIMatch::ShowMatchButton() {
    // Answers from the server come here too, and the button is unset until on_scene_init has found
    // it.
    if (!m_matchButton) return;
    const bool timed = m_type != expedition;
    const int seconds = SecondsLeft();
    m_matchButton->setEnabled(!timed || seconds > 0);
    if (IsLeader()) {
        m_matchButton->setTitle(timed ? tools::Format("Match (%ds)", seconds) : "Match");
    } else if (IsReady()) {
        m_matchButton->setTitle("The preparation is canceled");
    } else {
        m_matchButton->setTitle(timed ? tools::Format("Prepared (%ds)", seconds) : "Prepare");
    }
}

// For the leader a press starts the match; for the others it switches between ready and not ready.
// m_status is left alone here, so until the answer comes a further press sends the same request
// again.
void UIMatch::on_btn_match() {
    if (IsLeader()) return RequestMatch();
    if (IsReady()) return SendOrWarn(CLIENT_MATCH_CANCEL_REQ, oCLIENT_MATCH_CANCEL_REQ());
    SendReady(ready_ok);
}

void UIMatch::RequestMatch() {
    if (m_matchRequested) return;
    if (!m_members.AllReady()) return ShowNotice("Your team players haven't prepared well");
    const SelectedTankInfo& selected = g_gamedata->GetSelectedTankInfo();
    oCLIENT_MATCH_GAME_REQ request;
    request.set_match_type(m_type);
    request.set_tank_id(selected.tank_id);
    request.set_plan_id(m_loadout.Plan());
    request.set_skin_id(selected.skin_id);
    // The room bounds its own wait, which ends with the match's own refusal.
    ISession* gate = g_connection->QuerySession(eSession_Gate);
    // The gate is checked before the flag and the timer are set. Without a gate no answer could
    // come, and the player would be left waiting for nothing instead of being free to press again.
    if (!gate) return ShowNetworkWarning();
    m_matchRequested = true;
    WaitForMatch("Matching");
    gate->SendProto(CLIENT_MATCH_GAME_REQ, request);
}

// Serves two purposes by type: ready_ok asks to become ready, while select_info only reports the
// present choice. Tank and skin are read from the game data, so a caller must store a new choice
// there before calling.
void UIMatch::SendReady(eReadyType type) {
    const SelectedTankInfo& selected = g_gamedata->GetSelectedTankInfo();
    oCLIENT_MATCH_READY_REQ request;
    request.set_tank_id(selected.tank_id);
    request.set_plan_id(m_loadout.Plan());
    request.set_type(type);
    request.set_skin_id(selected.skin_id);
    SendOrWarn(CLIENT_MATCH_READY_REQ, request);
}

void UIMatch::on_match_select_tank(tcore::ICore*, const SelectTankObj& choice) {
    // Stored first, because SendReady at the end reads the choice from here.
    g_gamedata->GetSelectedTankInfo() = {choice.tank_id, choice.skin_id};
    m_loadout.ShowSkinTab();
    m_loadout.ShowSkills(choice.tank_id);
    m_loadout.MarkTank(choice.tank_id);
    SendReady(select_info);
}

void UIMatch::on_match_select_plan(tcore::ICore*) {
    SendReady(select_info);
}

void UIMatch::on_leave_team(tcore::ICore* core, long long playerId) {
    if (!InScene(kScene)) return;
    // The room does not outlast its leader: the members who remain go back to the main scene.
    if (playerId == m_leader) return core->ReplaceScene("main");
    TCHECK(playerId != g_gamedata->GetAccountInfo().account);
    m_members.Remove(playerId);
}

void UIMatch::on_session_disconnected(tcore::ICore*, ISession* session) {
    // The answer would have come through this gate, so the request is given up. The wait timer
    // runs on and still ends the wait on screen.
    if (session->GetTag() == eSession_Gate) m_matchRequested = false;
}

void UIMatch::on_tanks_buy_tank_success(tcore::ICore*, int tankId) {
    if (!InScene(kScene)) return;
    UpdateMoney();
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tankId);
    if (!TCHECK(role, "cant find role : %d", tankId)) return;
    m_loadout.VerticalDrawing(tankId, role->skin_default);
    m_loadout.ShowTankList();
    m_loadout.MarkTank(tankId);
    m_loadout.ShowSkills(tankId);
    ShowNotice("Congratulations for getting than" + role->name);
    m_loadout.ShowSkinTab();
    // A player who is ready has locked the choice, so the purchase is shown but not sent as a new
    // selection.
    if (!IsReady()) SendReady(select_info);
}

void UIMatch::on_tanks_buy_skin_success(tcore::ICore*, int skinId) {
    if (!InScene(kScene)) return;
    const oSkinConfig* skin = g_config->GetAllSkinInfo().GetSkinById(skinId);
    if (!TCHECK(skin, "cant find skin : %d", skinId)) return;
    // Buying a skin also selects it, together with the tank that wears it.
    g_gamedata->GetSelectedTankInfo() = {skin->tank_id, skinId};
    m_loadout.ShowSkinList();
    m_loadout.MarkTank(skin->tank_id);
    UpdateMoney();
    ShowNotice("Congratulations for getting than" + skin->description + "Coating");
    m_loadout.VerticalDrawing(skin->tank_id, skinId);
}

void UIMatch::OnSERVER_MATCH_READY_AWS(tcore::ICore*, ISession*, const oSERVER_MATCH_READY_AWS& answer) {
    if (answer.code() == ERROR_EXPEDITION_INFO) return ShowExpeditionReset();
    // An answer to select_info must not make the player ready, and the leader has no ready state
    // to switch, since the leader's button starts the match instead.
    if (answer.code() != ERROR_NO_ERROR || IsLeader() || answer.type() != ready_ok) return;
    m_status = member_ready;
    ShowMatchButton();
}

void UIMatch::OnSERVER_MATCH_CANCEL_AWS(tcore::ICore*, ISession*, const oSERVER_MATCH_CANCEL_AWS& answer) {
    if (answer.code() != ERROR_NO_ERROR) return;
    m_status = not_ready;
    ShowMatchButton();
}

void UIMatch::OnSERVER_MATCH_READY_PUSH(tcore::ICore*, ISession*, const oSERVER_MATCH_READY_PUSH& push) {
    m_members.Update(push.info());
}

void UIMatch::OnSERVER_MATCH_CANCEL_PUSH(tcore::ICore*, ISession*, const oSERVER_MATCH_CANCEL_PUSH& push) {
    m_members.SetNotReady(push.player_id());
}

void UIMatch::OnSERVER_MATCH_GAME_AWS(tcore::ICore* core, ISession*, const oSERVER_MATCH_GAME_AWS& answer) {
    core->KillTimer(this, kCountdownTimer);
    // The order of the branches matters. On status match, a member in the room gets the "Matching"
    // text and a new wait. The leader who asked already shows that text, so the third test fails
    // and the fourth only restarts the timer. Outside the room, too, a running wait is extended
    // but none is begun.
    if (answer.code() != ERROR_NO_ERROR || answer.status() == fail) {
        ShowMatchError();
    } else if (answer.status() == success) {
        // From here the battle module bounds the wait, for the battle's connection and its information.
        StopWaitingForMatch();
        m_matchRequested = false;
        ConnectBattle(answer.match_id(), answer.ip(), answer.port());
    } else if (answer.status() == match && InScene(kScene) && !(IsLeader() && m_matchRequested)) {
        WaitForMatch("Matching");
    } else if ((answer.status() == match || answer.status() == scene) && m_waitingForMatch) {
        // The server is on its way to a battle: the wait begins again.
        WaitForMatch("");
    }
}

}  // namespace game
