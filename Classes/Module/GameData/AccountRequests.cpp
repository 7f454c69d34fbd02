#include "Module/GameData/AccountRequests.h"

#include <iterator>

#include "Module/Common/Analytics.h"
#include "Module/GameData/AccountReplies.h"
#include "Module/Interface/IUIExpedition.h"
#include "Module/Interface/IUIMain.h"

namespace game {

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

constexpr Request kTanks{10, "/tank/picktank/getTankInfo", kUserData, StoreTanks};
constexpr Request kChips{20, "/tank/chip/getChipInfo", kUserData, StoreChips};
constexpr Request kSlots{25, "/tank/chip/getslotinfo", kUserData, StoreSlots, "Acquire slot information"};
constexpr Request kPlans{27, "/tank/chip/get_all_planinfo", kUserData, StorePlans};
constexpr Request kFriends{32, "/tank/friend/get_friend", "Obtaining friend list", StoreFriends};
constexpr Request kDetail{37, "/tank/account/get_account_info", kUserData, StoreDetail};
constexpr Request kUnlockLevels{58, "/tank/res/get_gamematch", "", StoreUnlockLevels, "Note"};

/// The lobby waits for a reply to each of these, of whatever content, so they are repeated until one comes.
constexpr const Request* kAwaited[] = {&kTanks, &kChips, &kSlots, &kPlans, &kDetail, &kUnlockLevels};

}  // namespace

void AccountRequests::Launch(tcore::ICore* core) {
    core->RegisterEvent(EVENT_LOGIN_SUCCESS, HANDLER(AccountRequests::on_login_success));
    core->RegisterEvent(EVENT_REQUEST_ALL_FRIEND, HANDLER(AccountRequests::on_request_all_friend));

    RegisterReply(kFriends.id, [this](const Reply& reply) { Store(kFriends, reply); });
    for (const Request* request : kAwaited) {
        RegisterReply(
            request->id, [this, request](const Reply& reply) { OnAwaitedReply(*request, reply); },
            [this, request] { Send(*request); });
    }
}

void AccountRequests::on_login_success(tcore::ICore* core) {
    Track("account_player_login_success");
    for (const Request* request : {&kTanks, &kDetail, &kChips, &kSlots, &kPlans, &kFriends}) Send(*request);
    g_uimain->request_get_season_reward(core);
    g_uimain->request_have_rookie();
    Send(kUnlockLevels);
    g_uiexpedition->request_expedition_completion();
}

void AccountRequests::on_request_all_friend(tcore::ICore*) {
    Send(kFriends);
}

void AccountRequests::Send(const Request& request) {
    WebRequest(request.id, request.path, this).Account().Token().Send(request.waitingText);
}

void AccountRequests::Store(const Request& request, const Reply& reply) {
    if (reply.Succeeded()) return request.store(reply.Value(), m_account);
    if (request.tokenErrorTitle) ShowTokenError(reply, request.tokenErrorTitle);
}

void AccountRequests::OnAwaitedReply(const Request& request, const Reply& reply) {
    Store(request, reply);
    if (++m_awaitedRepliesSeen < std::ssize(kAwaited)) return;
    m_awaitedRepliesSeen = 0;
    g_core->ReplaceScene("main");
}

}  // namespace game
