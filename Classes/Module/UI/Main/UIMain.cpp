/*
 * Runs the lobby scene: binds its buttons, refreshes what it shows on each entry, and acts on the
 * server's answers about creating a team. Launch registers the scene's handlers and launches the
 * panels; from then on init builds the header and binds the buttons, enter redraws and sends the
 * requests for mail, dots and activities, and exit dismisses panels and empties the pop-up queue.
 * Two queues feed the screen one item at a time: views pushed through push_view_into_list, and the
 * store's reward lists, guarded by m_handingOutStoreReward.
 */
#include "Module/UI/Main/UIMain.h"

#include <algorithm>

#include "Module/Common/Analytics.h"
#include "Module/Common/Receipts.h"
#include "Module/Interface/IActivity.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IGoogleSDK.h"
#include "Module/Interface/IStoreManager.h"
#include "Module/Interface/IUI.h"
#include "Module/Interface/IUIFriend.h"
#include "Module/Interface/IUIInvite.h"
#include "Module/Interface/IUIMatch.h"
#include "Module/Interface/IUIStore.h"
#include "Module/UI/Common/Modes.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Main/LobbyScene.h"
#include "Module/UI/Main/RewardHandOut.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "engine/io/Settings.h"

namespace game {
namespace {

constexpr int kChipsOpenAtLevel = 2;
constexpr int kStoreOpensAtLevel = 3;
constexpr int kActivitiesOpenAtLevel = 5;

constexpr int kNone = -1;

// The saved flag is cleared along with the dot, because entering the lobby sets the dot from that
// flag and would light it again.
void OpenChips() {
    if (!RequireLevel(kChipsOpenAtLevel)) return;
    if (engine::settings().flag(kNewChipSlotSetting)) {
        ShowInLobby(kChipDot, false);
        engine::settings().setFlag(kNewChipSlotSetting, false);
    }
    g_core->ReplaceScene("chip");
}

void OpenStore() {
    if (RequireLevel(kStoreOpensAtLevel)) g_core->ReplaceScene("store");
}

void OpenActivities() {
    if (RequireLevel(kActivitiesOpenAtLevel)) g_activity->ShowActivity(true);
}

/// The most used tank and its number of battles.
std::pair<int, int> FavouriteTank(const AccountDetail& detail) {
    const auto& uses = detail.tank_use_times;
    // On a tie max_element returns the first: uses of 10, 25 and 25 give the second entry. An
    // empty list gives uses.end(), which must not be dereferenced, so the pair -1 and 0 is
    // returned instead.
    const auto most = std::ranges::max_element(uses, {}, [](const auto& entry) { return entry.second; });
    if (!TCHECK(most != uses.end(), "no tank has been used")) return {kNone, 0};
    return *most;
}

void OpenAccountDetail() {
    const AccountInfo& account = g_gamedata->GetAccountInfo();
    const AccountDetail& detail = g_gamedata->GetAccountDetail();
    const auto [tankId, uses] = FavouriteTank(detail);
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tankId);
    // The result is not used: without a role the view still opens, with kNone as the usual skin.
    TCHECK(role, "cant find role : %d", tankId);
    g_uifriend->update_player_detail_view({
        .id = account.account,
        .name = account.name.c_str(),
        .headUrl = account.headimgurl,
        .tankId = account.last_tank_id,
        .headBoard = account.head_board,
        .level = account.level,
        .exp = account.exp,
        .levelExp = g_config->GetAccountTotalExp(account.level),
        .rankId = detail.rank_id,
        .star = detail.star,
        .season = {detail.total_game_nums, detail.kill_numbers, detail.first_times, detail.season_max},
        .allTime = {detail.his_total_game_nums, detail.his_kill_numbers, detail.his_first_times, detail.his_max},
        .usualTankId = tankId,
        .usualSkinId = role ? role->skin_default : kNone,
        .usualTankUses = uses,
    });
}

// The flag lives in the account's data and is set before the request goes out, so later visits to
// the lobby send nothing while it stays set.
void AskOnceForFriendRequests() {
    AccountInfo& account = g_gamedata->GetAccountInfo();
    if (std::exchange(account.flags.friend_requests_asked, true)) return;
    oCLIENT_FRIEND_REQ_LIST request;
    request.set_account(account.account);
    g_connection->Send(eSession_Gate, CLIENT_FRIEND_REQ_LIST, request);
}

void TrackAccount() {
    const AccountInfo& account = g_gamedata->GetAccountInfo();
    const AccountDetail& detail = g_gamedata->GetAccountDetail();
    std::string rankText = std::to_string(detail.rank_id);
    // Rank 7 is tracked as 7 followed by a colon and its name, or as plain 7 when the
    // configuration has no such rank.
    if (const oRankConfig* rank = g_config->GetAllRankInfo().GetRankById(detail.rank_id)) {
        rankText += ":" + rank->rank_name;
    }
    Track("account_player_rank", rankText);
    Track("account_player_star_num", detail.star);
    Track("account_player_level", account.level);
    Track("economy_account_cur_gold", account.gold);
    Track("economy_account_cur_diamond", account.diamond);
    TrackScene();
    Track("leave_level", account.level);
}

/// A purchase whose rewards never came.
/// The store posts only those of the account logged in, and none that is on its way.
void ResendReceipts() {
    for (const receipts::Receipt& receipt : receipts::Waiting()) g_uistore->IAPSuccessResponse(receipt.text.c_str());
}

void RejoinBattle(const oSERVER_CREATE_TEAM_AWS& answer) {
    if (ConnectBattle(answer.match_id(), answer.ip(), answer.port())) CurrentLayer()->Loading("Matching");
}

// Recasts the answer as the push that the match screen takes. Its code is set to no error, since
// the answer's own code is ERROR_IN_TEAM. The data are set before the scene is replaced, so that
// they are in place when the new one starts.
void RejoinTeam(const oSERVER_CREATE_TEAM_AWS& answer) {
    oSERVER_MATCH_LEADER_READY_PUSH push;
    push.set_code(ERROR_NO_ERROR);
    push.set_tick(answer.tick());
    push.set_team_leader(answer.team_leader());
    *push.mutable_member_list() = answer.member_list();
    g_uimatch->SetData(push);
    g_uimatch->SetNeedLoading();
    g_core->ReplaceScene("match");
}

}  // namespace

bool UIMain::Initialize(tcore::ICore*) {
    g_uimain = this;
    return true;
}

bool UIMain::Launch(tcore::ICore* core) {
    RegisterScene(kLobbyScene, HANDLER(UIMain::on_scene_init), HANDLER(UIMain::on_scene_enter),
                  HANDLER(UIMain::on_scene_exit));
    FollowGoldExchange(kLobbyScene);
    core->RegisterEvent(EVENT_ACCOUNT_LEVEL_UP, HANDLER(UIMain::on_account_level_up));
    core->RegisterEvent(EVENT_SWITCH_ACCOUNT, HANDLER(UIMain::on_switch_account));
    g_connection->Register(SERVER_CREATE_TEAM_AWS, HANDLER(UIMain::OnSERVER_CREATE_TEAM_AWS));

    m_tipDots.Launch();
    m_mailbox.Launch();
    m_giftCode.Launch();
    m_calendar.Launch();
    m_rookieReward.Launch();
    m_rankList.Launch();
    m_rankInfo.Launch();
    m_seasonReward.Launch();
    // Must have run before the scene is first left: Dismiss, called on exit, works on the layout
    // that this call loads.
    m_tasks.Launch();
    m_share.Launch();
    m_firstCharge.Launch();
    return true;
}

void UIMain::on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer) {
    BuildHeader(layer->GetUIRoot());
    m_rankList.InitRankPnl(layer->GetUIRoot());
    g_gamedata->UpdateFriendsStatus();
    AskOnceForFriendRequests();
    core->PushEvent(EVENT_REQUEST_GET_DISCOUNT);
    BindButtons(layer);
}

// The level limits for chips, store and activities are tested at each press, not here, so the
// buttons need no rebinding when the level rises.
void UIMain::BindButtons(tcore::ISceneLayer* layer) {
    BindButton(layer, "btn_tanks", {[] { g_core->ReplaceScene("tanks"); }, nullptr, "UIMain::btn_tanks"});
    BindButton(layer, "btn_friends", {[] { g_core->ReplaceScene("friends"); }, nullptr, "UIMain::btn_friends"});
    BindButton(layer, "btn_chips", {OpenChips, "OpenChips"});
    BindButton(layer, "btn_store", {OpenStore, "OpenStore"});
    BindButton(layer, "btn_activity", {OpenActivities, "OpenActivities"});
    BindButton(layer, "btn_team", {ShowUnderDevelopment, "ShowUnderDevelopment"});
    BindButton(layer, "btn_account", {OpenAccountDetail, "OpenAccountDetail"});
    BindButton(layer, "btn_setup", {[] { CurrentLayer()->addChild(g_setup); }, nullptr, "UIMain::btn_setup"});
    BindButton(layer, "btn_task", {[this] { m_tasks.Open(); }, nullptr, "UIMain::btn_task"});
    BindButton(layer, "btn_gift", {[this] { m_rookieReward.Open(); }, nullptr, "UIMain::btn_gift"});
    BindButton(layer, "btn_mail", {[this] { m_mailbox.Open(); }, nullptr, "UIMain::btn_mail"});
    BindButton(layer, "btn_cdkey", {[this] { m_giftCode.Open(); }, nullptr, "UIMain::btn_cdkey"});
    BindButton(layer, "btn_sign", {[this] { m_calendar.Open(); }, nullptr, "UIMain::btn_sign"});
    BindButton(layer, "btn_share", {[this] { m_share.Open(); }, nullptr, "UIMain::btn_share"});
    BindMoneyButtons(layer);
    OnPress(layer->GetUIRoot(), "pnl_rank/img_rank_icon", [this] { m_rankInfo.Open(); });
}

void UIMain::on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer) {
    update_gamemode_btn_status();
    const SelectedTankInfo& selected = g_gamedata->GetSelectedTankInfo();
    ShowPortrait(Find(layer->GetUIRoot(), "pnl_bg/pnl_show"), selected.tank_id, selected.skin_id);
    ShowHeader();
    m_rankList.Reset();
    core->PushEvent(EVENT_DEAL_FRIEND_REQUEST);
    // The setting outlives the scene, so a new chip slot is marked again on each return until the
    // chips are opened.
    ShowInLobby(kChipDot, engine::settings().flag(kNewChipSlotSetting));
    m_rookieReward.ShowButton();
    TrackAccount();

    m_mailbox.request_mail_count();
    m_tipDots.request_all_tip_dot();
    // Asked only while the account's flag is unset, unlike the requests around it, which go out on
    // each entry.
    if (!g_gamedata->GetAccountInfo().flags.first_charge_queued) request_first_charge(core);
    g_activity->request_activity_red_point();
    ResendReceipts();
    // A reward page that was left unclosed has let go of its list; the rest of the queue is shown now.
    m_handingOutStoreReward = false;
    showstorereward();
}

// Pop-ups that still wait are dropped, not carried over to the next visit; clearing the deque
// releases its hold on them.
void UIMain::on_scene_exit(tcore::ICore*, tcore::ISceneLayer*) {
    m_rookieReward.Dismiss();
    m_giftCode.Dismiss();
    m_mailbox.Dismiss();
    m_tasks.Dismiss();
    m_waitingPopUps.clear();
}

void UIMain::on_account_level_up(tcore::ICore*) {
    update_gamemode_btn_status();
}

void UIMain::on_switch_account(tcore::ICore*) {
    m_rookieReward.ForgetAccount();
    g_google->SignOut();
}

void UIMain::OnSERVER_CREATE_TEAM_AWS(tcore::ICore* core, ISession*, const oSERVER_CREATE_TEAM_AWS& answer) {
    // Without a current layer there is nothing to draw on, so the answer is dropped.
    if (!CurrentLayer()) return;
    // The waiting notice ends whatever the code is, and before the switch, as RejoinBattle may put
    // up a new one that would otherwise be taken down at once.
    CurrentLayer()->Loaded();
    switch (answer.code()) {
        case ERROR_NO_ERROR:
            g_uiinvite->SetData(g_gamedata->GetAccountInfo().account, answer.match_type());
            return core->ReplaceScene("invite");
        case ERROR_IN_BATTLE: return RejoinBattle(answer);
        case ERROR_IN_TEAM: return RejoinTeam(answer);
        case ERROR_EXPEDITION_INFO: return ShowExpeditionReset();
        default: return;
    }
}

void UIMain::TransferActivityTaskType(eLobbyAction type) {
    switch (type) {
        case eLobbyAction::Boss: return StartMode(boss);
        case eLobbyAction::ChaosBattle: return StartMode(single);
        case eLobbyAction::TeamBattle: return StartMode(team);
        case eLobbyAction::Expedition: return StartMode(expedition);
        case eLobbyAction::Share: return m_share.Open();
    }
}

// The queue's Ref keeps the view alive while it waits; null is ignored.
void UIMain::push_view_into_list(engine::Node* view) {
    if (view) m_waitingPopUps.emplace_back(view);
}

void UIMain::display_view_from_list() {
    if (m_waitingPopUps.empty()) return;
    // Copied, not referenced: pop_front destroys the queue's own Ref, which may be the last one on
    // the view.
    const engine::Ref<engine::Node> view = m_waitingPopUps.front();
    m_waitingPopUps.pop_front();
    ShowPopUp(view);
}

void UIMain::response_reward_deal(const JsonNode& rewards, std::function<void()> onDone) {
    HandOutRewards(rewards, std::move(onDone));
}

// With lists A and B waiting, the first call takes A out and shows it; when A is done the flag is
// cleared and the method calls itself, which shows B; the call after that finds the queue empty
// and stops. The money is redrawn on each call, even when no list is shown.
void UIMain::showstorereward() {
    // A vector of its own, so front() is still there after delFirstStoreReward shortens the
    // store's queue.
    const std::vector<JsonNode> waiting = g_uistore->getStoreReward();
    if (InScene("store")) g_uistore->updateMoney();
    ShowMoneyIn(kLobbyScene);
    // One list at a time, for an answer may come while one is on show. A list leaves the queue as it is applied, so
    // that it cannot be applied twice, even when a scene change tears its page down before it is closed.
    if (waiting.empty() || m_handingOutStoreReward) return;
    // Set before HandOutRewards, so that the callback clears it even if it runs at once; set
    // afterwards, it could stay true and hold back the later lists.
    m_handingOutStoreReward = true;
    g_uistore->delFirstStoreReward();
    HandOutRewards(waiting.front(), [this] {
        m_handingOutStoreReward = false;
        showstorereward();
    });
}

}  // namespace game
