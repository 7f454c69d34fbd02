/*
 * Carries teams from creation through invitations and tank choice to the start of a battle.
 * Requests arrive through the gate's routes; the handlers answer the sender and push changes to
 * the team-mates. A team begins in Gathering, OnLeaderReady moves it to Choosing, and StartDue
 * hands it to the arena and drops it from the list. Membership is found by searching m_teams, so a
 * player has to leave the old team before joining another. Checks come before changes in Create
 * and Accept, so a refusal leaves the player's present team alone.
 */
#include "server/gate/Teams.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Battles.h"
#include "server/gate/Arena.h"
#include "server/gate/Chat.h"
#include "server/web/WebServer.h"

namespace server {
namespace {

using Stage = Team::Stage;

constexpr std::int64_t kChoosingMs = 60'000;
constexpr int kFirstPlan = 1;

/// The two messages that open the match room.
template <typename Message>
void DescribeMatchRoom(const Team& team, Message& message) {
    // A tick of 0 stands for no deadline, as in an expedition.
    message.set_tick(team.deadlineMs.value_or(0));
    message.set_team_leader(team.Leader());
    for (const Team::Member& member : team.members) *message.add_member_list() = member.info;
}

/// The two messages that send a game to its battle.
template <typename Message>
void DescribeBattle(Arena& arena, std::int64_t id, Message& message) {
    message.set_ip(kLoopback);
    message.set_port(arena.AnnouncedPort());
    message.set_match_id(id);
}

}  // namespace

// Each route keeps this pointer, so the object must stay in place for as long as the gate may
// deliver frames.
Teams::Teams(const Accounts& accounts, Sessions& gate, Arena& arena)
    : m_accounts(accounts), m_gate(gate), m_arena(arena) {
    gate.Route(CLIENT_CREATE_TEAM_REQ, this, &Teams::OnCreate);
    gate.Route(CLIENT_MATCH_REQUEST_FRIEND_REQ, this, &Teams::OnInvite);
    gate.Route(CLIENT_MATCH_RECV_FRIEND_REQ, this, &Teams::OnAccept);
    gate.Route(CLIENT_LEAVE_TEAM_REQ, this, &Teams::OnLeave);
    gate.Route(CFPID_CHAT_REQ, this, &Teams::OnChat);
    gate.Route(CLIENT_MATCH_LEADER_READY_REQ, this, &Teams::OnLeaderReady);
    gate.Route(CLIENT_MATCH_READY_REQ, this, &Teams::OnReady);
    gate.Route(CLIENT_MATCH_CANCEL_REQ, this, &Teams::OnCancel);
    gate.Route(CLIENT_MATCH_GAME_REQ, this, &Teams::OnMatch);
}

bool Teams::IsPlaying(AccountId account) {
    return TeamOf(account, Stage::Choosing) || m_arena.BattleOf(account);
}

/// In the match room a lost player keeps their place for as long as a team-mate is there, and holds nobody up.
void Teams::OnLoggedOut(AccountId account) {
    Team* choosing = TeamOf(account, Stage::Choosing);
    if (!choosing) return Remove(account);
    // The session is already gone from the gate here, so the lost player does not count as
    // present. If someone else is on-line, the player is marked ready with the tank last chosen;
    // otherwise the team is dropped without a battle.
    const bool deserted = std::ranges::none_of(choosing->Ids(), [this](AccountId id) { return m_gate.IsOnline(id); });
    deserted ? Disband(*choosing) : SetReady(*choosing, account);
}

void Teams::StartDue(std::int64_t nowMs) {
    // The team is still in the list while Start tells its members. It is removed even when the
    // arena begins no battle, so a failed start is not tried again.
    m_teams.remove_if([this, nowMs](const Team& waiting) {
        if (!waiting.IsDue(nowMs)) return false;
        Start(waiting);
        return true;
    });
}

// The team room

void Teams::OnCreate(AccountId sender, const oCLIENT_CREATE_TEAM_REQ& request) {
    oSERVER_CREATE_TEAM_AWS answer;
    answer.set_match_type(request.match_type());
    // A running battle takes precedence over a match room, and only a player in neither gets a new
    // team. In the first two cases the answer carries an error code together with what the game
    // needs to return there.
    if (const auto battle = m_arena.BattleOf(sender)) {
        answer.set_code(ERROR_IN_BATTLE);
        DescribeBattle(m_arena, *battle, answer);
    } else if (Team* choosing = TeamOf(sender, Stage::Choosing)) {
        // The game returns to the match room behind a waiting overlay, where nothing can be pressed.
        SetReady(*choosing, sender);
        answer.set_code(ERROR_IN_TEAM);
        answer.set_match_type(choosing->mode);
        DescribeMatchRoom(*choosing, answer);
    } else {
        answer.set_code(Create(m_accounts.Find(sender).value(), request));
    }
    m_gate.Send(sender, SERVER_CREATE_TEAM_AWS, answer);
}

FError Teams::Create(const Account& leader, const oCLIENT_CREATE_TEAM_REQ& request) {
    const eMatchType mode = request.match_type();
    const Record* rules = m_accounts.GetRules().modes.Find(mode);
    // The mode comes from the request, so it must have a rule record and also be a known enum
    // value before the rules are used.
    if (!rules || !eMatchType_IsValid(mode)) return ERROR_PARAM;
    // The requested level counts only for plot and expedition; in other modes it is replaced by 0.
    // The number of places comes from the mode's invite_count.
    Team created{.mode = mode,
                 .levelId = mode == plot || mode == expedition ? request.id() : 0,
                 .places = static_cast<size_t>(rules->Int("invite_count"))};
    if (const FError refusal = Admit(leader, created); refusal != ERROR_NO_ERROR) return refusal;
    const auto member = Enlist(leader, mode, Choice::Of(request));
    if (!member) return ERROR_TANK_NOT_EXIST;

    // Leaving the old team comes after the last check that can refuse. It must also precede Add,
    // because TeamOf returns the first match and would go on finding the older team. The new team
    // has no members until Add, so Leader must not be called on it before then.
    Remove(leader.id);
    Add(m_teams.emplace_back(std::move(created)), *member);
    return ERROR_NO_ERROR;
}

void Teams::OnInvite(AccountId sender, const oCLIENT_MATCH_REQUEST_FRIEND_REQ& request) {
    m_gate.SendCode<oSERVER_MATCH_REQUEST_FRIEND_AWS>(sender, SERVER_MATCH_REQUEST_FRIEND_AWS,
                                                      Invite(sender, request.friend_id()));
}

/// Anyone may be invited, since the room recommends strangers too. A bot comes at once.
FError Teams::Invite(AccountId leader, AccountId guest) {
    Team* host = TeamOf(leader, Stage::Gathering);
    if (!host) return ERROR_NOT_IN_TEAM;
    if (host->Leader() != leader) return ERROR_NOT_TEAM_LEADER;
    // This also keeps one bot from entering the same team twice, although it may be in several
    // teams at once.
    if (host->Find(guest)) return ERROR_IN_TEAM;
    if (!host->HasRoom()) return ERROR_OVER_RANGE;
    const std::optional<Account> account = m_accounts.Find(guest);
    if (!account) return ERROR_ACCOUNT_NOT_EXIST;

    if (account->isBot) {
        // A bot sends no choice of its own, so it gets its last tank, skin 0 and the first plan.
        // Enlist marks it ready, so the team never has to wait for it.
        const auto bot = Enlist(*account, host->mode, {.tank = account->lastTank, .plan = kFirstPlan});
        if (!bot) return ERROR_FRIEND_INVALID_TANK;
        Add(*host, *bot);
        return ERROR_NO_ERROR;
    }
    if (!m_gate.IsOnline(guest)) return ERROR_FRIEND_OFFLINE;
    // Accept demands this entry. Inviting the same guest again adds no second entry but sends the
    // push once more.
    host->invited.insert(guest);
    oSERVER_MATCH_REQUEST_FRIEND_PUSH invitation;
    invitation.set_request_id(leader);
    invitation.set_request_name(host->members.front().info.player_name());
    invitation.set_type(host->mode);
    m_gate.Send(guest, SERVER_MATCH_REQUEST_FRIEND_PUSH, invitation);
    return ERROR_NO_ERROR;
}

void Teams::OnAccept(AccountId sender, const oCLIENT_MATCH_RECV_FRIEND_REQ& request) {
    m_gate.SendCode<oSERVER_MATCH_RECV_FRIEND_AWS>(sender, SERVER_MATCH_RECV_FRIEND_AWS,
                                                   Accept(m_accounts.Find(sender).value(), request));
}

FError Teams::Accept(const Account& guest, const oCLIENT_MATCH_RECV_FRIEND_REQ& request) {
    Team* host = TeamOf(request.request_id());
    // The invitation is used up here, even if a check below refuses the guest, who then needs a
    // new one. An account that was not invited gets the same answer as one whose host has no team
    // any more.
    if (!host || !host->invited.erase(guest.id)) return ERROR_TEAM_FINISHED;
    if (host->stage != Stage::Gathering) return ERROR_TEAM_IN_MATCH;
    if (!host->HasRoom()) return ERROR_OVER_RANGE;
    if (m_arena.BattleOf(guest.id)) return ERROR_IN_BATTLE;
    if (const FError refusal = Admit(guest, *host); refusal != ERROR_NO_ERROR) return refusal;
    const auto member = Enlist(guest, host->mode, Choice::Of(request));
    if (!member) return ERROR_TANK_NOT_EXIST;

    // This may disband the guest's old team. The host pointer survives, because erasing from a
    // std::list leaves the other elements where they are.
    Remove(guest.id);
    // Without the guest, whom the room shows in its first place anyway.
    oSERVER_MATCH_TEAM_INFO_PUSH room;
    room.set_team_leader(host->Leader());
    room.set_match_type(host->mode);
    for (const Team::Member& other : host->members) *room.add_member_list() = other.info;
    m_gate.Send(guest.id, SERVER_MATCH_TEAM_INFO_PUSH, room);
    // Added only after the room was described, so the list above lacks the guest. Add then tells
    // the members who were there before.
    Add(*host, *member);
    return ERROR_NO_ERROR;
}

/// Succeeds without a team too, so that no room can hold a player.
void Teams::OnLeave(AccountId sender, const oCLIENT_LEAVE_TEAM_REQ&) {
    Remove(sender);
    m_gate.SendCode<oSERVER_LEAVE_TEAM_AWS>(sender, SERVER_LEAVE_TEAM_AWS, ERROR_NO_ERROR);
}

void Teams::OnChat(AccountId sender, const oCFPID_CHAT_REQ& request) {
    const Team* own = TeamOf(sender);
    // Chat of another type, or from someone without a team, is dropped without an answer.
    if (!own || request.chat().chattype() != eTeam) return;
    RelayChat(m_gate, m_accounts.Find(sender).value(), request.chat(), own->Ids());
}

// The match room

void Teams::OnLeaderReady(AccountId sender, const oCLIENT_MATCH_LEADER_READY_REQ&) {
    Team* own = TeamOf(sender, Stage::Gathering);
    if (!own || own->Leader() != sender) {
        return m_gate.SendCode<oSERVER_MATCH_LEADER_READY_PUSH>(sender, SERVER_MATCH_LEADER_READY_PUSH,
                                                                own ? ERROR_NOT_TEAM_LEADER : ERROR_NOT_IN_TEAM);
    }
    oSERVER_MATCH_LEADER_READY_PUSH push;
    // Only the leader's account is checked against the mode and level here; guests were checked in
    // Accept.
    push.set_code(Admit(m_accounts.Find(sender).value(), *own));
    push.set_type(own->mode);
    if (push.code() == ERROR_NO_ERROR) {
        own->stage = Stage::Choosing;
        // A room opened at 1,000,000 ms gets the deadline 1,060,000. It must be set before
        // DescribeMatchRoom, which copies it into the push.
        if (own->mode != expedition) own->deadlineMs = engine::wallClockMs() + kChoosingMs;
        DescribeMatchRoom(*own, push);
    }
    Tell(*own, SERVER_MATCH_LEADER_READY_PUSH, push);
    // The members must be told before the team is gone. After other refusals the team stays in
    // Gathering, and the leader can try again.
    if (push.code() == ERROR_EXPEDITION_INFO) Disband(*own);
}

void Teams::OnReady(AccountId sender, const oCLIENT_MATCH_READY_REQ& request) {
    oSERVER_MATCH_READY_AWS answer;
    // Choose stores the tank, skin and plan but not the readiness. A request of type ready_ok goes
    // on to SetReady; other types only show the new choice to the team-mates.
    answer.set_code(Choose(sender, Choice::Of(request)));
    answer.set_type(request.type());
    m_gate.Send(sender, SERVER_MATCH_READY_AWS, answer);
    // The game leaves the room for the expedition's ladder.
    if (answer.code() == ERROR_EXPEDITION_INFO) Remove(sender);
    if (answer.code() != ERROR_NO_ERROR) return;

    // The pointer cannot be null, since Choose succeeds only for a member of a team in the match
    // room.
    Team& own = *TeamOf(sender);
    if (request.type() == ready_ok) return SetReady(own, sender);
    oSERVER_MATCH_READY_PUSH push;
    *push.mutable_info() = own.Find(sender)->info;
    Tell(own, SERVER_MATCH_READY_PUSH, push, sender);
}

void Teams::OnCancel(AccountId sender, const oCLIENT_MATCH_CANCEL_REQ&) {
    Team* own = TeamOf(sender, Stage::Choosing);
    m_gate.SendCode<oSERVER_MATCH_CANCEL_AWS>(sender, SERVER_MATCH_CANCEL_AWS,
                                              own ? ERROR_NO_ERROR : ERROR_NOT_IN_TEAM);
    if (!own) return;
    // One member who is not ready is enough to hold the battle back until the deadline, if there
    // is one.
    own->Find(sender)->info.set_status(not_ready);
    oSERVER_MATCH_CANCEL_PUSH push;
    push.set_player_id(sender);
    Tell(*own, SERVER_MATCH_CANCEL_PUSH, push, sender);
}

/// The leader's way of being ready. A member who withdrew a moment ago is waited for.
void Teams::OnMatch(AccountId sender, const oCLIENT_MATCH_GAME_REQ& request) {
    Team* own = TeamOf(sender, Stage::Choosing);
    // The deadline may just have begun the battle, and the answer is then on its way.
    if (!own && m_arena.BattleOf(sender)) return;
    // Without a team the call goes on to Choose, which returns ERROR_NOT_IN_TEAM; own is therefore
    // not null when the code is ERROR_NO_ERROR. Success is not answered here: Start sends
    // SERVER_MATCH_GAME_AWS to the whole team when the battle is due.
    const FError code = own && own->Leader() != sender ? ERROR_NOT_TEAM_LEADER : Choose(sender, Choice::Of(request));
    if (code == ERROR_NO_ERROR) return SetReady(*own, sender);
    m_gate.SendCode<oSERVER_MATCH_GAME_AWS>(sender, SERVER_MATCH_GAME_AWS, code);
}

FError Teams::Choose(AccountId account, Choice choice) {
    Team* own = TeamOf(account, Stage::Choosing);
    if (!own) return ERROR_NOT_IN_TEAM;
    Team::Member& member = *own->Find(account);
    // A ready member must cancel before choosing again, because the assignment below would
    // otherwise silently reset the status.
    if (member.IsReady()) return ERROR_HAD_READY;
    const Account current = m_accounts.Find(account).value();
    // Of the refusals by Admit, only ERROR_EXPEDITION_INFO stops a choice at this stage; the
    // others are passed over.
    if (Admit(current, *own) == ERROR_EXPEDITION_INFO) return ERROR_EXPEDITION_INFO;
    const auto chosen = Enlist(current, own->mode, choice);
    if (!chosen) return ERROR_TANK_NOT_EXIST;
    // Replaces the whole entry, status included, so a player is not_ready afterwards until
    // SetReady is called. On failure the earlier choice stays.
    member = *chosen;
    return ERROR_NO_ERROR;
}

// The account must be a member of the team. The push goes to the others only.
void Teams::SetReady(Team& team, AccountId account) {
    oMemberInfo& info = team.Find(account)->info;
    info.set_status(member_ready);
    oSERVER_MATCH_READY_PUSH push;
    *push.mutable_info() = info;
    Tell(team, SERVER_MATCH_READY_PUSH, push, account);
}

void Teams::Start(const Team& team) {
    oSERVER_MATCH_GAME_AWS answer;
    answer.set_code(ERROR_NO_ERROR);
    // A successful start sends two messages from the same answer: first status match, then success
    // with the battle's address and id. If no battle began, there is a single message with status
    // fail, and its code is still ERROR_NO_ERROR.
    const auto battle = m_arena.Begin(team.AsMatch());
    if (battle) {
        answer.set_status(match);
        Tell(team, SERVER_MATCH_GAME_AWS, answer);
        DescribeBattle(m_arena, *battle, answer);
    }
    answer.set_status(battle ? success : fail);
    Tell(team, SERVER_MATCH_GAME_AWS, answer);
}

// Members

Team* Teams::TeamOf(AccountId account) {
    // The first match is enough for a player, because Create and Accept call Remove before they
    // add anyone.
    for (Team& candidate : m_teams) {
        // A bot may be in any number of teams, and none is its own.
        const Team::Member* member = candidate.Find(account);
        if (member && !member->isBot) return &candidate;
    }
    return nullptr;
}

Team* Teams::TeamOf(AccountId account, Stage stage) {
    Team* own = TeamOf(account);
    return own && own->stage == stage ? own : nullptr;
}

FError Teams::Admit(const Account& account, const Team& team) const {
    // The qualifier is needed, since the member function of the same name hides the free one.
    switch (server::Admit(m_accounts.GetRules(), account, static_cast<GameMode>(team.mode), team.levelId)) {
        case Admission::Granted: return ERROR_NO_ERROR;
        case Admission::LevelTooLow: return ERROR_LEVEL_NOT_ENOUGH;
        case Admission::Closed: return ERROR_TIME_ERROR;
        case Admission::NoBattlesLeft: return ERROR_NO_TIMES;
        // The meaning of this case depends on the mode: an expedition gives ERROR_EXPEDITION_INFO,
        // on which callers disband the team or remove the player, and other modes give
        // ERROR_PARAM.
        case Admission::LevelNotReached: break;
    }
    return team.mode == expedition ? ERROR_EXPEDITION_INFO : ERROR_PARAM;
}

/// The game goes on asking for a tank whose trial has run out, and would not show a refusal. So a tank that the
/// account cannot drive gives way to the first that it can.
std::optional<Team::Member> Teams::Enlist(const Account& account, eMatchType mode, Choice choice) const {
    const auto canDrive = [&](int tank) { return CanDrive(account, tank, static_cast<GameMode>(mode)); };
    if (!canDrive(choice.tank)) {
        // If the account holds tanks 3 and 5 in that order and can drive both, a request for tank
        // 7 becomes 3. With no tank to drive there is no member at all, and callers turn that into
        // an error code.
        const auto other = std::ranges::find_if(account.tanks, canDrive, &Holdings::value_type::first);
        if (other == account.tanks.end()) return std::nullopt;
        choice.tank = other->first;
    }
    Team::Member member{.isBot = account.isBot};
    member.info.set_player_id(account.id);
    member.info.set_player_name(account.name);
    member.info.set_img_url(account.headUrl);
    member.info.set_head_board(account.headBoard);
    member.info.set_tank_id(choice.tank);
    // Looked up with the tank settled on above, which may differ from the requested one, so the
    // skin is worked out for the tank really used.
    member.info.set_skin_id(LoadoutOf(m_accounts.GetRules(), account, {choice.tank, choice.skin}, choice.plan).skin);
    member.info.set_plan_id(choice.plan);
    member.info.set_status(account.isBot ? member_ready : not_ready);
    return member;
}

// The members are told before the newcomer joins the list, so the push does not reach the
// newcomer.
void Teams::Add(Team& team, const Team::Member& member) {
    m_arena.Dismiss(member.Id());
    oSERVER_MATCH_TEAM_ADD_PUSH push;
    *push.mutable_member_info() = member.info;
    Tell(team, SERVER_MATCH_TEAM_ADD_PUSH, push);
    team.members.push_back(member);
}

/// A team ends with its leader's going.
void Teams::Remove(AccountId account) {
    Team* own = TeamOf(account);
    if (!own) return;
    oSERVER_LEAVE_TEAM_PUSH push;
    push.set_player_id(account);
    // Told first, while the member list is still whole and the team still exists. When the leader
    // goes, this push is the only notice that the others get from here.
    Tell(*own, SERVER_LEAVE_TEAM_PUSH, push, account);
    if (own->Leader() == account) return Disband(*own);
    std::erase_if(own->members, [account](const Team::Member& member) { return member.Id() == account; });
}

void Teams::Disband(const Team& team) {
    // Teams have no id, so the address identifies the one to drop. References and pointers to it
    // are dead after this call.
    m_teams.remove_if([&team](const Team& candidate) { return &candidate == &team; });
}

void Teams::Tell(const Team& team, int id, const google::protobuf::MessageLite& message, AccountId except) const {
    for (const Team::Member& member : team.members) {
        // Members who are not on-line are skipped by Sessions::Send, so callers need not sort them
        // out.
        if (member.Id() != except) m_gate.Send(member.Id(), id, message);
    }
}

}  // namespace server
