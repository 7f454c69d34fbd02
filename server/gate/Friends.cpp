/*
 * Answers the games' requests about friends and pushes news of friendships to both sides. The
 * rules of friendship lie in the functions that return a `Befriending`; here their outcome becomes
 * a code or a message. `m_shownRequests` remembers what each session has been shown, and
 * `OnLoggedOut` must clear it so that open requests appear again after the next login.
 */
#include "server/gate/Friends.h"

#include "server/accounts/Accounts.h"
#include "server/accounts/Descriptions.h"
#include "server/accounts/Friendships.h"
#include "server/gate/Sessions.h"
#include "server/gate/Teams.h"

namespace server {
namespace {

constexpr int kMostNearby = 8;

// Has no default, so that a compiler can warn when an outcome is added and not handled.
FError CodeOf(Befriending outcome) {
    switch (outcome) {
        case Befriending::Asked:
        case Befriending::Befriended: return ERROR_NO_ERROR;
        case Befriending::Declined: return ERROR_DISAGTEE_REQ;
        case Befriending::AlreadyFriends: return ERROR_FRIEND_EXIST;
        case Befriending::NotAsked: return ERROR_FRIEND_REQ_TIMEOUT;
        case Befriending::OwnListFull: return ERROR_ME_FRIEND_MAX;
        case Befriending::OtherListFull: return ERROR_TARGET_FRIEND_MAX;
        // Leaves the switch for the return below, which also serves values outside the
        // enumeration.
        case Befriending::NoSuchPlayer: break;
    }
    return ERROR_ACCOUNT_NOT_EXIST;
}

}  // namespace

// The routes keep `this`, so the object has to stay where it is for as long as the gate delivers
// messages.
Friends::Friends(Accounts& accounts, Sessions& gate, Teams& teams)
    : m_accounts(accounts), m_gate(gate), m_teams(teams) {
    gate.Route(CLIENT_REQUEST_FRIEND_STATUS_REQ, this, &Friends::OnStatus);
    gate.Route(CLIENT_REQUEST_NEARBY_FRIENDS_REQ, this, &Friends::OnNearby);
    gate.Route(CLIENT_FRIEND_REQ_LIST, this, &Friends::OnRequestList);
    gate.Route(CLIENT_FRIEND_REQ, this, &Friends::OnAsk);
    gate.Route(CLIENT_AGREE_REQ, this, &Friends::OnAnswer);
    gate.Route(CLIENT_DEL_FRIEND_REQ, this, &Friends::OnDelete);
}

void Friends::OnStatus(AccountId sender, const oCLIENT_REQUEST_FRIEND_STATUS_REQ& request) {
    std::set<AccountId> friends = m_accounts.Find(sender).value().friends;
    oSERVER_REQUEST_FRIEND_STATUS_AWS answer;
    for (const AccountId id : request.friend_list()) {
        // `erase` answers 1 only for a friend not yet named. With 5 as the sole friend, a request
        // for 5, 5 and 9 gets one entry, so neither repeats nor strangers are described.
        const auto account = friends.erase(id) ? m_accounts.Find(id) : std::nullopt;
        if (account) *answer.add_info() = Describe(*account);
    }
    m_gate.Send(sender, SERVER_REQUEST_FRIEND_STATUS_AWS, answer);
}

/// Strangers: first those who are on-line, then bots.
void Friends::OnNearby(AccountId sender, const oCLIENT_REQUEST_NEARBY_FRIENDS_REQ&) {
    const std::set<AccountId> friends = m_accounts.Find(sender).value().friends;
    std::vector<AccountId> candidates = m_gate.Online();
    candidates.insert(candidates.end(), m_accounts.Bots().begin(), m_accounts.Bots().end());
    oSERVER_REQUEST_NEARBY_FRIENDS_AWS answer;
    for (const AccountId id : candidates) {
        // On-line accounts come first, so bots only fill the places left: with five strangers
        // on-line, at most three bots are shown.
        if (answer.info_size() == kMostNearby) break;
        if (id != sender && !friends.contains(id)) *answer.add_info() = Describe(m_accounts.Find(id).value());
    }
    m_gate.Send(sender, SERVER_REQUEST_NEARBY_FRIENDS_AWS, answer);
}

void Friends::OnRequestList(AccountId sender, const oCLIENT_FRIEND_REQ_LIST&) {
    ShowRequests(sender);
}

/// A request that is delivered gets no answer: the game has told its player so already.
void Friends::OnAsk(AccountId sender, const oCLIENT_FRIEND_REQ& request) {
    const AccountId other = request.target();
    const Befriending outcome = AskFriendship(m_accounts, sender, other);
    if (outcome == Befriending::Asked) {
        // Reaches the other player at once if on-line; otherwise the request waits until that game
        // asks for its list.
        ShowRequests(other);
    } else if (outcome == Befriending::Befriended) {
        // Asking can make two players friends at once, and then each side needs the details of the
        // other.
        Introduce(sender, other);
        Introduce(other, sender);
    } else {
        m_gate.SendCode<oSERVER_FRIEND_REQ_ERROR>(sender, SERVER_FRIEND_REQ_ERROR, CodeOf(outcome));
    }
}

void Friends::OnAnswer(AccountId sender, const oCLIENT_AGREE_REQ& request) {
    const AccountId asker = request.from_id();
    const bool agrees = request.state() == agree;
    const Befriending outcome = AnswerFriendship(m_accounts, sender, asker, agrees);
    // Done whatever the outcome, so that a later request from the same account is shown again.
    m_shownRequests[sender].erase(asker);
    if (outcome == Befriending::Befriended) {
        Introduce(sender, asker);
        Introduce(asker, sender);
    } else if (agrees) {
        // Only a failed agreement is reported. A player who declines gets no message.
        oSERVER_FRIEND_AGREE_PUSH refusal;
        refusal.set_code(CodeOf(outcome));
        refusal.set_is_pop(yes_pop);
        m_gate.Send(sender, SERVER_FRIEND_AGREE_PUSH, refusal);
    }
}

void Friends::OnDelete(AccountId sender, const oCLIENT_DEL_FRIEND_REQ& request) {
    const bool ended = EndFriendship(m_accounts, sender, request.target());
    oSERVER_DEL_FRIEND_AWS answer;
    answer.set_code(ended ? ERROR_NO_ERROR : ERROR_FRIEND_NO_EXIST);
    answer.set_id(request.target());
    answer.set_is_pop(yes_pop);
    m_gate.Send(sender, SERVER_DEL_FRIEND_AWS, answer);
    // The other side hears of it only if there was a friendship to end.
    if (!ended) return;
    // The same message serves the other side, now naming the sender as the lost friend and without
    // a pop-up.
    answer.set_id(sender);
    answer.set_is_pop(not_pop);
    m_gate.Send(request.target(), SERVER_DEL_FRIEND_AWS, answer);
}

oFriendInfo Friends::Describe(const Account& account) const {
    oFriendInfo info;
    info.set_id(account.id);
    info.set_name(account.name);
    info.set_tank_id(account.lastTank);
    info.set_img_url(account.headUrl);
    info.set_head_board(account.headBoard);
    // Bots count as on-line at all times. For a human who is off-line the status is left unset.
    if (account.isBot || m_gate.IsOnline(account.id)) info.set_status(m_teams.IsPlaying(account.id) ? in_game : online);
    return info;
}

// Sends only what this session has not been shown: with 3 and 7 waiting and 3 already shown, the
// list holds 7 alone.
void Friends::ShowRequests(AccountId account) {
    // Has to come before anything is marked as shown, or requests that nobody saw would be held
    // back later.
    if (!m_gate.IsOnline(account)) return;
    const std::set<AccountId> askers = m_accounts.Find(account).value().friendRequests;
    oSERVER_ADD_FRIEND_REQ_LIST list;
    for (const AccountId id : askers) {
        const std::optional<Account> asker = m_accounts.Find(id);
        // The order matters: an asker whose account is not found is skipped without being marked
        // as shown.
        if (!asker || !m_shownRequests[account].insert(id).second) continue;
        oFriendAdd& entry = *list.add_add();
        entry.set_id(id);
        entry.set_name(asker->name);
    }
    if (list.add_size() > 0) m_gate.Send(account, SERVER_ADD_FRIEND_REQ_LIST, list);
}

// Tells one side only, so callers use it twice with the accounts swapped.
void Friends::Introduce(AccountId account, AccountId newFriend) const {
    oSERVER_FRIEND_AGREE_PUSH push;
    push.set_code(ERROR_NO_ERROR);
    push.set_friend_detail(JsonText(DescribeFriend(m_accounts.Find(newFriend).value())));
    // No pop-up for a player who is in the middle of a game.
    push.set_is_pop(m_teams.IsPlaying(account) ? not_pop : yes_pop);
    m_gate.Send(account, SERVER_FRIEND_AGREE_PUSH, push);
}

}  // namespace server
