/*
 * Sends the player's wishes to add or delete a friend to the gate, and changes the account's
 * friends only when the server answers. Incoming requests wait in `requests`, and
 * EVENT_DEAL_FRIEND_REQUEST asks about the front one. An answer takes it off the queue: a refusal
 * moves on to the next question at once, an acceptance when the server's push arrives. `asking`
 * stays set from the first question until the queue is found empty, so that a new list of requests
 * does not open a second question over the first.
 */
#include "Module/UI/Friend/Friendships.h"

#include <unordered_set>

#include "Module/Common/Analytics.h"
#include "Module/Common/FriendRecord.h"
#include "Module/Common/Reply.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Friend/FriendList.h"
#include "Module/UI/Friend/PlayerDetailPanel.h"
#include "Proto/Framework.pb.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"

namespace game {
namespace {

constexpr const char* kRequestSent = "Request for being friend has delivered, please wait for answer";

// RefusalText gives null for a code that is not listed here, and its callers then show no refusal.
constexpr Refusal kRefusals[] = {
    {ERROR_FRIEND_EXIST, "Repeated addition! you have added this player."},
    {ERROR_FRIEND_REQ_TIMEOUT, "Request for being friend has expired"},
    {ERROR_ME_FRIEND_MAX, "The number of friends has reached the upper limit "},
    {ERROR_TARGET_FRIEND_MAX, "Number of friends has reached the ceiling"},
};

/// Null for a code without one.
const char* RefusalText(int code) {
    const Refusal* refusal = std::ranges::find(kRefusals, code, &Refusal::code);
    return refusal == std::end(kRefusals) ? nullptr : refusal->text;
}

/// Whether the player is in the match room or a battle, where notices would be in his way.
bool IsBusy(const char* bossScene = "bosswar") {
    const auto scenes = {"match", "chaoswar", "teamwar", "plotwar", bossScene, "expeditionwar"};
    return std::ranges::any_of(scenes, InScene);
}

void NoticeUnlessBusy(const char* text) {
    if (!IsBusy()) ShowNotice(text);
}

// Goes through the event because the free functions here, and the callback of a notice, have no
// Friendships object to call.
void AskNextRequest() {
    g_core->PushEvent(EVENT_DEAL_FRIEND_REQUEST);
}

// The front is still the request that was asked about, since new ones are added at the back and
// only an answer removes one. It is popped after its id has been copied into the message. On
// `agree` the next question is left to OnSERVER_FRIEND_AGREE_PUSH.
void AnswerFirstRequest(eAgreeState state) {
    std::list<oFriendAdd>& requests = g_gamedata->GetAccountFriends().requests;
    if (requests.empty()) return;
    oCLIENT_AGREE_REQ answer;
    answer.set_from_id(requests.front().id());
    answer.set_target_id(g_gamedata->GetAccountInfo().account);
    answer.set_state(state);
    g_connection->Send(eSession_Gate, CLIENT_AGREE_REQ, answer);
    requests.pop_front();
    if (state == disagree) AskNextRequest();
}

// Works for any message with an `account` and a `target`: the player himself and the one it is
// about. The result is that of Send, and tells nothing of the server's answer.
template <class Request>
bool SendAbout(long long playerId, short id) {
    Request request;
    request.set_account(g_gamedata->GetAccountInfo().account);
    request.set_target(playerId);
    return g_connection->Send(eSession_Gate, id, request);
}

}  // namespace

void Friendships::Launch() {
    g_core->RegisterEvent(EVENT_ADD_FRIEND, HANDLER(Friendships::on_add_friend));
    g_core->RegisterEvent(EVENT_DELETE_FRIEND, HANDLER(Friendships::on_delete_friend));
    g_core->RegisterEvent(EVENT_DEAL_FRIEND_REQUEST, HANDLER(Friendships::on_deal_friend_request));
    g_connection->Register(SERVER_ADD_FRIEND_REQ_LIST, HANDLER(Friendships::OnSERVER_ADD_FRIEND_REQ_LIST));
    g_connection->Register(SERVER_FRIEND_AGREE_PUSH, HANDLER(Friendships::OnSERVER_FRIEND_AGREE_PUSH));
    g_connection->Register(SERVER_FRIEND_REQ_ERROR, HANDLER(Friendships::OnSERVER_FRIEND_REQ_ERROR));
    g_connection->Register(SERVER_DEL_FRIEND_AWS, HANDLER(Friendships::OnSERVER_DEL_FRIEND_AWS));
}

// Adding oneself or a present friend is refused here and costs no message. The friend list is not
// touched: a new friend enters it through OnSERVER_FRIEND_AGREE_PUSH.
void Friendships::on_add_friend(tcore::ICore*, long long playerId) {
    if (playerId == g_gamedata->GetAccountInfo().account) return NoticeUnlessBusy("Unable to add oneself");
    if (g_gamedata->GetAccountFriends().friends.contains(playerId)) return NoticeUnlessBusy("Added");
    if (SendAbout<oCLIENT_FRIEND_REQ>(playerId, CLIENT_FRIEND_REQ)) ShowNotice(kRequestSent);
}

// Success comes through this message too, as ERROR_NO_ERROR, and has the same text as a request
// just sent. A code without a text passes silently.
void Friendships::OnSERVER_FRIEND_REQ_ERROR(tcore::ICore*, ISession*, const oSERVER_FRIEND_REQ_ERROR& result) {
    const char* text = result.code() == ERROR_NO_ERROR ? kRequestSent : RefusalText(result.code());
    if (text && !IsBusy("boss")) ShowNotice(text);
}

void Friendships::OnSERVER_ADD_FRIEND_REQ_LIST(tcore::ICore*, ISession*, const oSERVER_ADD_FRIEND_REQ_LIST& list) {
    Friends& friends = g_gamedata->GetAccountFriends();
    // A player who is waiting for an answer already is asked about once: a list that names him again, or twice, is
    // the same request, and a second answer to it would mean nothing to the server. Without this, a list crowded
    // with one player would keep the lobby behind his question for thousands of answers.
    std::unordered_set<long long> waiting;
    // The request being asked about is still in the queue, so it counts as waiting too. With 7
    // queued, a list of 7, 9, 9 adds 9 once, because `second` is true only for an id not seen
    // before.
    for (const oFriendAdd& request : friends.requests) waiting.insert(request.id());
    for (const oFriendAdd& request : list.add()) {
        if (waiting.insert(request.id()).second) friends.requests.push_back(request);
    }
    // Requests that arrive at a bad moment stay queued until something pushes
    // EVENT_DEAL_FRIEND_REQUEST again.
    if (!friends.asking && !InScene("invite") && !IsBusy()) AskNextRequest();
}

void Friendships::on_deal_friend_request(tcore::ICore* core) {
    Friends& friends = g_gamedata->GetAccountFriends();
    // The end of the chain of questions: invitations get their turn, and the next list of requests
    // may start a new chain.
    if (friends.requests.empty()) {
        core->PushEvent(EVENT_CHECK_INVITE_REQUEST);
        friends.asking = false;
        return;
    }
    friends.asking = true;
    // The callbacks hold no request; AnswerFirstRequest reads the front when the player answers.
    Ask(
        friends.requests.front().name() + "Deliver to you a request for friends", [] { AnswerFirstRequest(agree); },
        [] { AnswerFirstRequest(disagree); });
}

void Friendships::OnSERVER_FRIEND_AGREE_PUSH(tcore::ICore*, ISession*, const oSERVER_FRIEND_AGREE_PUSH& push) {
    const bool announced = push.is_pop() == yes_pop;
    // Runs before the early return, so a friendship without an announcement is still added. The
    // order of the && matters: the detail is parsed only when the server reports no error.
    const bool added = push.code() == ERROR_NO_ERROR && AddFriend(push.friend_detail(), announced);
    if (!announced) return AskNextRequest();

    const char* text = added ? "Success in being friend" : RefusalText(push.code());
    if (push.code() == ERROR_ACCOUNT_NOT_EXIST) text = "This player does not exist";
    // The next question is handed to the notice as its callback, not pushed at once.
    if (text) ShowNotice(text, AskNextRequest);
}

bool Friendships::AddFriend(const std::string& detailText, bool tracked) {
    const JsonNode detail = JsonNode::Parse(detailText);
    if (!detail.IsObject()) return false;
    Friends& friends = g_gamedata->GetAccountFriends();
    if (tracked) {
        Track("account_agree_addfriend");
        // Counted before the new friend is added, so he is not in the number: a player with 5
        // friends who gains a sixth sends 5.
        Track("account_friend_num", std::ssize(friends.friends));
    }
    JsonFields fields(detail);
    friends.AddFriend(ReadFriend(fields));
    // Must come before the list is rebuilt, which reads `sorted` and not `friends`.
    friends.SortFriendsByStatus();
    if (m_list.IsShown()) {
        m_list.ShowFromTheTop();
        g_gamedata->UpdateFriendsStatus();
    }
    return true;
}

// Only asks the server. The friend stays in the account and in the list until
// OnSERVER_DEL_FRIEND_AWS reports success.
void Friendships::on_delete_friend(tcore::ICore*, long long playerId) {
    SendAbout<oCLIENT_DEL_FRIEND_REQ>(playerId, CLIENT_DEL_FRIEND_REQ);
}

void Friendships::OnSERVER_DEL_FRIEND_AWS(tcore::ICore*, ISession*, const oSERVER_DEL_FRIEND_AWS& answer) {
    if (answer.code() != ERROR_NO_ERROR) return;
    Friends& friends = g_gamedata->GetAccountFriends();
    // The data goes first and the widgets follow, so whatever reads the friends next no longer
    // meets him.
    friends.friends.erase(answer.id());
    friends.SortFriendsByStatus();
    // The button's handler remembers that the player was a friend and would offer to delete him
    // again.
    m_detail.HideRelationButton();
    m_list.RemoveRow(answer.id());
    if (answer.is_pop() == yes_pop) NoticeUnlessBusy("Success in deleting a friend");
}

}  // namespace game
