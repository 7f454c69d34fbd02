/*
 * Sends the web requests that fill the account after a login and moves on to the lobby once enough
 * replies are in. Each request is a constant that joins its id, path and waiting text to the
 * function that stores its reply. Launch ties replies to these constants by id, on_login_success
 * sends them, and Store passes a successful value to the store function. Replies to the awaited
 * requests also go through OnAwaitedReply, which counts them and opens the main scene.
 */
#include "Module/GameData/AccountRequests.h"

#include <iterator>

#include "Module/Common/Analytics.h"
#include "Module/GameData/AccountReplies.h"
#include "Module/Interface/IUIExpedition.h"
#include "Module/Interface/IUIMain.h"

namespace game {

// The id is used both to send the request and to register for its reply, so it must be different
// for each request.
struct AccountRequests::Request {
    int id;
    const char* path;
    const char* waitingText;
    void (*store)(const JsonNode& value, Account& account);
    /// The title of the alert for a refused token; without one the refusal is silent.
    const char* tokenErrorTitle = nullptr;
};

namespace {

using Request = AccountRequests::Request;

constexpr char kUserData[] = "Requesting for users' data";

constexpr Request RequestAccountTanks{10, "/tank/picktank/getTankInfo", kUserData, StoreTanks};
constexpr Request RequestChipPack{20, "/tank/chip/getChipInfo", kUserData, StoreChips};
constexpr Request RequestSlotInfo{25, "/tank/chip/getslotinfo", kUserData, StoreSlots, "Acquire slot information"};
constexpr Request RequestPlans{27, "/tank/chip/get_all_planinfo", kUserData, StorePlans};
constexpr Request RequestFriends{32, "/tank/friend/get_friend", "Obtaining friend list", StoreFriends};
constexpr Request RequestAccountInfo{37, "/tank/account/get_account_info", kUserData, StoreDetail};
constexpr Request request_gamemode_lock{58, "/tank/res/get_gamematch", "", StoreUnlockLevels, "Note"};

/// The lobby waits for a reply to each of these, of whatever content, so they are repeated until one comes.
constexpr const Request* kAwaited[] = {&RequestAccountTanks, &RequestChipPack,    &RequestSlotInfo,
                                       &RequestPlans,        &RequestAccountInfo, &request_gamemode_lock};

}  // namespace

void AccountRequests::Launch(tcore::ICore* core) {
    // Shown under the account module, which this class serves.
    core->RegisterEvent(EVENT_LOGIN_SUCCESS,
                        tcore::BindHandler<&AccountRequests::on_login_success>(this, "GameData::on_login_success"));
    core->RegisterEvent(EVENT_REQUEST_ALL_FRIEND, tcore::BindHandler<&AccountRequests::on_request_all_friend>(
                                                      this, "GameData::on_request_all_friend"));

    // The friend list is not awaited: its reply is stored but not counted, and no resend is
    // registered for it.
    RegisterReply(RequestFriends.id, [this](const Reply& reply) { Store(RequestFriends, reply); });
    for (const Request* request : kAwaited) {
        // The lambdas keep the pointer beyond this loop, which works because the requests are
        // constants with static storage.
        RegisterReply(
            request->id, [this, request](const Reply& reply) { OnAwaitedReply(*request, reply); },
            [this, request] { Send(*request); });
    }
}

void AccountRequests::on_login_success(tcore::ICore* core) {
    Track("account_player_login_success");
    for (const Request* request : {&RequestAccountTanks, &RequestAccountInfo, &RequestChipPack, &RequestSlotInfo,
                                   &RequestPlans, &RequestFriends})
        Send(*request);
    g_uimain->request_get_season_reward(core);
    g_uimain->request_have_rookie();
    Send(request_gamemode_lock);
    g_uiexpedition->request_expedition_completion();
}

void AccountRequests::on_request_all_friend(tcore::ICore*) {
    Send(RequestFriends);
}

void AccountRequests::Send(const Request& request) {
    WebRequest(request.id, request.path, this).Account().Token().Send(request.waitingText);
}

void AccountRequests::Store(const Request& request, const Reply& reply) {
    // On success the store function gets the bare value. A failed reply changes no record, and an
    // alert can follow only if the request has a title for it.
    if (reply.Succeeded()) return request.store(reply.Value(), m_account);
    if (request.tokenErrorTitle) ShowTokenError(reply, request.tokenErrorTitle);
}

void AccountRequests::OnAwaitedReply(const Request& request, const Reply& reply) {
    Store(request, reply);
    // Failed replies count as well, so an error does not keep the player out of the lobby. With
    // six awaited requests, the first five replies return here, and the sixth resets the count for
    // the next login and changes the scene.
    if (++m_awaitedRepliesSeen < std::ssize(kAwaited)) return;
    m_awaitedRepliesSeen = 0;
    g_core->ReplaceScene("main");
}

}  // namespace game
