/*
 * Runs the team room: who sits in it, whom the leader invites, how the match starts and how the
 * team is left. A team info push stores the leader, mode and members and then opens the scene,
 * which draws itself from them; later pushes and events change the members and redraw the seats.
 * The player's own seat is drawn from local account data, the others from m_members. Pushes can
 * arrive in any scene, so handlers that touch the room's widgets first check that it is showing.
 */
#include "Module/UI/Invite/UIInvite.h"

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIMatch.h"
#include "Module/UI/Common/Modes.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/ProtocolID.pb.h"
#include "engine/scene/Action.h"

namespace game {
namespace {

constexpr const char* kScene = "invite";

/// By `eMatchType`; a story level keeps the layout's picture.
constexpr const char* kModeTitles[] = {"ui/public/img_title_chaos.png", "ui/public/img_title_team.png",
                                       "ui/public/img_title_expedition.png", "ui/public/img_title_boss.png"};

constexpr int kInvitationNoteAction = 6;
constexpr float kInvitationNoteSeconds = 0.3f;

// Built from the account at each call, so the seat shows the tank that is selected at that moment.
oMemberInfo OwnMember() {
    const AccountInfo& account = g_gamedata->GetAccountInfo();
    oMemberInfo own;
    own.set_player_id(account.account);
    own.set_player_name(account.name.c_str());
    own.set_img_url(account.headimgurl);
    own.set_head_board(account.head_board);
    own.set_tank_id(g_gamedata->GetSelectedTankInfo().tank_id);
    return own;
}

void ShowInvitationNote(engine::Node* root) {
    namespace action = engine::action;
    // A copy is animated, so the layout's own text stays in place for the next invitation.
    const engine::Ref<engine::Node> note = Find(root, "pnl_tip/txt_invite_sended")->clone();
    note->setVisible(true);
    root->addChild(note);
    const engine::Vec2 goal = Find(root, "pnl_tip/node_txt_invite_sended")->position();
    // The steps run one after the other, 0.3 seconds of moving and 0.3 of fading, and the callback
    // then removes the copy. Without it, each invitation would leave an invisible node under the
    // root.
    g_core->RunActionWithEndCallback(
        kInvitationNoteAction, note,
        action::sequence({action::moveTo(kInvitationNoteSeconds, goal), action::fadeOut(kInvitationNoteSeconds)}), 0,
        [](tcore::ICore*, int, engine::Node* ended, long long) { ended->removeFromParent(); });
}

}  // namespace

bool UIInvite::Initialize(tcore::ICore*) {
    g_uiinvite = this;
    return true;
}

bool UIInvite::Launch(tcore::ICore* core) {
    RegisterScene(kScene, HANDLER(UIInvite::on_scene_init), HANDLER(UIInvite::on_scene_enter),
                  HANDLER(UIInvite::on_scene_exit));
    core->RegisterEvent(EVENT_INVITE_FRIEND, HANDLER(UIInvite::on_invite_friend));
    core->RegisterEvent(EVENT_REQUEST_FRIEND_STATUS_FINISH, HANDLER(UIInvite::on_request_friend_status_finish));
    core->RegisterEvent(EVENT_LEAVE_TEAM, HANDLER(UIInvite::on_leave_team));
    FollowGoldExchange(kScene);

    // Registered at launch and not with the scene, because the team info push is what opens the
    // scene.
    g_connection->Register(SERVER_MATCH_LEADER_READY_PUSH, HANDLER(UIInvite::OnSERVER_MATCH_LEADER_READY_PUSH));
    g_connection->Register(SERVER_LEAVE_TEAM_AWS, HANDLER(UIInvite::OnSERVER_LEAVE_TEAM_AWS));
    g_connection->Register(SERVER_LEAVE_TEAM_PUSH, HANDLER(UIInvite::OnSERVER_LEAVE_TEAM_PUSH));
    g_connection->Register(SERVER_MATCH_REQUEST_FRIEND_AWS, HANDLER(UIInvite::OnSERVER_MATCH_REQUEST_FRIEND_AWS));
    g_connection->Register(SERVER_MATCH_RECV_FRIEND_AWS, HANDLER(UIInvite::OnSERVER_MATCH_RECV_FRIEND_AWS));
    g_connection->Register(SERVER_MATCH_TEAM_INFO_PUSH, HANDLER(UIInvite::OnSERVER_MATCH_TEAM_INFO_PUSH));
    g_connection->Register(SERVER_MATCH_TEAM_ADD_PUSH, HANDLER(UIInvite::OnSERVER_MATCH_TEAM_ADD_PUSH));
    g_connection->Register(SERVER_REQUEST_NEARBY_FRIENDS_AWS, HANDLER(UIInvite::OnSERVER_REQUEST_NEARBY_FRIENDS_AWS));
    return true;
}

// Empties the member list, so members have to be filled in after this call. A type without a
// config entry leaves the number of seats as it was.
void UIInvite::SetData(long long leaderId, eMatchType type) {
    m_leader = leaderId;
    m_type = type;
    m_members.clear();
    if (const auto* mode = g_config->GetAllGamematchConfig().GetGamematchConfig(type)) m_places = mode->invite_count;
}

void UIInvite::on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer) {
    BindButton(layer, "btn_back", {LeaveTeam, "UIInvite::on_btn_back"});
    BindButton(layer, "btn_match", HANDLER(UIInvite::on_btn_match));
    core->RegisterEvent(EVENT_MATCH_REQ_CREATE_TEAM, HANDLER(UIInvite::on_match_req_create_team));
}

// The panels are bound here rather than at init: when one team room replaces another, the old one exits in between.
void UIInvite::on_scene_enter(tcore::ICore*, tcore::ISceneLayer* layer) {
    // Set before anything else, since the seats and the invitation note are looked up under this
    // root.
    m_root = layer->GetUIRoot();
    m_invitable.Attach(m_root);
    m_chat.Open(layer);

    UpdateMoney();
    SetVisible(m_root, "pnl_btn/btn_match", IsLeader());
    // The bounds keep the index within the four titles: types 0 to 3 have one, and a type of 4
    // would read past the end.
    if (m_type >= 0 && m_type < std::ssize(kModeTitles)) SetPicture(m_root, "pnl_bg/img_mode", kModeTitles[m_type]);
    m_invitable.RefreshFriendPanel();
    UpdatePlayerPanel();
    // Answers are appended to this vector, so the players of an earlier room are dropped before
    // new ones are requested.
    m_invitable.Recommended().clear();
    if (IsLeader()) {
        g_connection->Send(eSession_Gate, CLIENT_REQUEST_NEARBY_FRIENDS_REQ, oCLIENT_REQUEST_NEARBY_FRIENDS_REQ());
    }
}

void UIInvite::on_scene_exit(tcore::ICore*, tcore::ISceneLayer*) {
    // The chat callback and the status timer would both outlive the room if they were not stopped
    // here.
    m_chat.Close();
    m_invitable.StopRefreshing();
}

void UIInvite::on_btn_match() {
    // The lobbies of the other modes have shown their guides already.
    if (m_type == single || m_type == team) return StartModeAfterGuide(m_type);
    // The request goes out in on_match_req_create_team, which handles this event.
    g_core->PushEvent(EVENT_MATCH_REQ_CREATE_TEAM);
}

void UIInvite::on_match_req_create_team(tcore::ICore*) {
    SendAndWait("Game begins", CLIENT_MATCH_LEADER_READY_REQ, oCLIENT_MATCH_LEADER_READY_REQ());
}

void UIInvite::on_invite_friend(tcore::ICore*, long long playerId) {
    oCLIENT_MATCH_REQUEST_FRIEND_REQ request;
    request.set_friend_id(playerId);
    // The note means only that the invitation was sent, not that it was accepted. It needs the
    // room's root, hence the scene check.
    if (g_connection->Send(eSession_Gate, CLIENT_MATCH_REQUEST_FRIEND_REQ, request) && InScene(kScene)) {
        ShowInvitationNote(m_root);
    }
}

void UIInvite::on_request_friend_status_finish(tcore::ICore*) {
    if (InScene(kScene)) m_invitable.Refresh();
}

void UIInvite::on_leave_team(tcore::ICore* core, long long playerId) {
    if (!InScene(kScene)) return;
    // When the leader goes, the room closes for everybody, so the member list is not updated
    // first.
    if (playerId == m_leader) return core->ReplaceScene("main");
    // The player's own leaving is expected as OnSERVER_LEAVE_TEAM_AWS, not as this event.
    TCHECK(playerId != g_gamedata->GetAccountInfo().account);
    if (const auto leaver = FindMember(playerId); leaver != m_members.end()) m_members.erase(leaver);
    // Has to follow the erasing: the list leaves out members, and the leaver should be open to
    // invitation again.
    if (IsLeader()) m_invitable.Refresh();
    UpdatePlayerPanel();
}

void UIInvite::OnSERVER_MATCH_LEADER_READY_PUSH(tcore::ICore* core, ISession*,
                                                const oSERVER_MATCH_LEADER_READY_PUSH& push) {
    // Done before the code is looked at, so that the wait begun by SendAndWait ends on a failure
    // too.
    CurrentLayer()->Loaded();
    if (push.code() == ERROR_NO_ERROR) {
        g_uimatch->SetData(push);
        core->ReplaceScene("match");
    } else if (push.code() == ERROR_EXPEDITION_INFO) {
        ShowExpeditionReset();
    }
}

void UIInvite::OnSERVER_LEAVE_TEAM_AWS(tcore::ICore* core, ISession*, const oSERVER_LEAVE_TEAM_AWS& answer) {
    CurrentLayer()->Loaded();
    // A team that the server no longer knows, as after its restart, has been left too.
    if (answer.code() == ERROR_NO_ERROR || answer.code() == ERROR_NOT_IN_TEAM) core->ReplaceScene("main");
}

void UIInvite::OnSERVER_LEAVE_TEAM_PUSH(tcore::ICore* core, ISession*, const oSERVER_LEAVE_TEAM_PUSH& push) {
    // Passed on as an event, which on_leave_team handles. The cast gives the argument the type
    // that handler takes.
    core->PushEvent(EVENT_LEAVE_TEAM, static_cast<long long>(push.player_id()));
}

void UIInvite::OnSERVER_MATCH_TEAM_INFO_PUSH(tcore::ICore* core, ISession*, const oSERVER_MATCH_TEAM_INFO_PUSH& push) {
    // The order matters: SetData clears the members, and on_scene_enter draws from them, so they
    // are assigned between the two.
    SetData(push.team_leader(), push.match_type());
    m_members.assign(push.member_list().begin(), push.member_list().end());
    core->ReplaceScene(kScene);
}

void UIInvite::OnSERVER_MATCH_TEAM_ADD_PUSH(tcore::ICore*, ISession*, const oSERVER_MATCH_TEAM_ADD_PUSH& push) {
    // Stored even when the room is not showing, since the seats are drawn from this list on entry.
    m_members.push_back(push.member_info());
    if (!InScene(kScene)) return;
    UpdatePlayerPanel();
    // Taking out the one row leaves the rest of the list, its scroll position and a pressed button
    // alone.
    if (IsLeader()) m_invitable.RemoveRow(push.member_info().player_id());
}

void UIInvite::OnSERVER_REQUEST_NEARBY_FRIENDS_AWS(tcore::ICore*, ISession*,
                                                   const oSERVER_REQUEST_NEARBY_FRIENDS_AWS& answer) {
    std::ranges::copy(answer.info(), std::back_inserter(m_invitable.Recommended()));
}

bool UIInvite::IsLeader() const {
    return m_leader == g_gamedata->GetAccountInfo().account;
}

std::vector<oMemberInfo>::iterator UIInvite::FindMember(long long playerId) {
    // Gives end() for an id that is not in the list, so callers have to compare before using the
    // result.
    return std::ranges::find(m_members, playerId, &oMemberInfo::player_id);
}

void UIInvite::UpdatePlayerPanel() {
    engine::Node* list = Find(m_root, "pnl_players/lsv_players");
    list->removeAllChildren();
    // The player himself takes place 0, so place n shows m_members[n - 1]. With three places and
    // one other member, place 1 shows m_members[0], and place 2 fails the test 2 <= 1 and stays
    // empty. Members beyond the number of places are not drawn.
    for (int place = 0; place < m_places; ++place) {
        const engine::Node* panel = AddRow(list, Find(m_root, "pnl_player"));
        if (place == 0) {
            ShowMember(panel, OwnMember());
        } else if (place <= std::ssize(m_members)) {
            ShowMember(panel, m_members[place - 1]);
        } else {
            SetVisible(panel, "pnl_head_icon", false);
            SetVisible(panel, "txt_name", false);
        }
    }
}

void UIInvite::ShowMember(const engine::Node* panel, const oMemberInfo& member) const {
    SetText(panel, "txt_name", member.player_name());
    ShowHeadIcon(Find(panel, "pnl_head_icon"), member.img_url(), member.tank_id());
    ShowHeadBoard(Find<engine::ImageView>(panel, "img_account_head_board"), member.head_board());
    // The leader is told by this mark and not by his seat, since each player sees himself in the
    // first one.
    SetVisible(panel, "img_house_holder", member.player_id() == m_leader);
}

}  // namespace game
