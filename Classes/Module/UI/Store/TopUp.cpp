/*
 * Sells packs of diamonds for real money and turns the store's receipts into rewards. A press on a
 * pack creates an order, and its reply starts the payment. Redeem posts a receipt and remembers it
 * in m_posts under the request's context, by which the reply finds it again. The rewards then
 * queue in m_rewards until the lobby has shown them. Posts, rewards and the record of answers all
 * carry the login they belong to, so that those of one login are not used in another.
 */
#include "Module/UI/Store/TopUp.h"

#include <algorithm>
#include <cstdlib>

#include "Module/Interface/IComponent.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IStoreManager.h"
#include "Module/Interface/ITDSDK.h"
#include "Module/Interface/IUIMain.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Store/Shelf.h"

namespace game {
namespace {

enum Request { kGetPacks = 57, kOrderReward = 62, kCreateOrder = 71 };

constexpr int kDevice = 2;
constexpr int kChannel = 11;
/// The type of such a pack, and of such a gift.
constexpr int kMonthlyCard = 99;
constexpr int kCentsPerDollar = 100;

struct ChargeInfo {
    int id;
    std::string name;
    std::string desc;
    std::string url;
    float price;
    int diamond;
    int first_add;
    int is_first;
    int type;
    int rest_day;
};

std::optional<ChargeInfo> ReadPack(const JsonNode& entry) {
    JsonFields fields(entry);
    // Every field must be present except desc, which may be empty, and rest_day, which is read for
    // a monthly card only and is otherwise 0. A pack that lacks a required field comes back empty
    // and is left out of the page.
    return fields.IfComplete(
        ChargeInfo{.id = fields.TextInt("id"),
                   .name = fields.Text("name"),
                   .desc = entry["desc"].Text().value_or(""),
                   .url = fields.Text("url"),
                   .price = std::strtof(fields.Text("price").c_str(), nullptr),
                   .diamond = fields.TextInt("diamond"),
                   .first_add = fields.TextInt("first_add"),
                   .is_first = fields.Int("is_first"),
                   .type = fields.TextInt("type"),
                   .rest_day = fields.TextInt("type") == kMonthlyCard ? entry["rest_day"].AnyInt().value_or(0) : 0});
}

void ShowPack(const engine::Node* item, const ChargeInfo& pack) {
    SetText(item, "txt_item_title", pack.name);
    SetText(item, "btn_buyshop/txt_price", tools::Format("$%.2f", pack.price));
    if (pack.type == kMonthlyCard) {
        SetText(item, "txt_desc", pack.desc);
        // A card that still has days to run shows them in place of the price and cannot be bought
        // again.
        if (pack.rest_day != 0) {
            SetText(item, "btn_buyshop/txt_price", tools::Format("Remain %d days", pack.rest_day));
            SetEnabled(item, "btn_buyshop", false);
        }
    } else if (pack.is_first == 1) {
        SetText(item, "txt_desc",
                tools::Format("%d Diamond\nGive%d diamond for thefirst time", pack.diamond, pack.first_add));
    } else if (pack.is_first == 0) {
        // Any is_first other than 0 or 1 leaves the description as it stands in the template.
        SetText(item, "txt_desc", tools::Format("%d Diamond", pack.diamond));
    }
    if (!pack.url.empty()) AddCentred(Find(item, "pnl_img_shop"), g_component->CreateNetSprite(pack.url));
}

/// The days of the last monthly card among the gifts.
std::optional<int> MonthlyCardDays(const JsonNode& gifts) {
    // Stays empty when no gift is a monthly card, which is how the caller tells a card from
    // ordinary gifts.
    std::optional<int> days;
    for (const JsonNode& gift : gifts.Items()) {
        if (gift["type"].TextInt() == kMonthlyCard && gift["amount"].Text()) days = gift["amount"].TextInt();
    }
    return days;
}

}  // namespace

void TopUp::Launch() {
    receipts::TakeInEarlierReceipt();
    RegisterReply(kGetPacks, HANDLER(TopUp::response_deal_charge_list), [this] { request_charge_list(); });
    RegisterReply(kCreateOrder, HANDLER(TopUp::OnOrderCreated));
    // The last handler receives the context of the failed request, which is the post's key in
    // m_posts.
    RegisterReply(kOrderReward, HANDLER(TopUp::on_store_get_order_reward),
                  [this](long long post) { OnRedeemFailed(post); });
    g_core->RegisterEvent(EVENT_LOGIN_SUCCESS, HANDLER(TopUp::on_login_success));
    g_core->RegisterEvent(EVENT_SWITCH_ACCOUNT, HANDLER(TopUp::on_switch_account));
}

void TopUp::ShowPage() {
    // Emptied at once, so that the page before does not stay on the shelf while the list is on its
    // way.
    EmptyShelf();
    request_charge_list();
}

void TopUp::request_charge_list() {
    WebRequest(kGetPacks, "/tank/shop/get_recharge", this)
        .Account()
        .Token()
        .Param("device", kDevice)
        .Send("Obtaining the recharging list");
}

void TopUp::response_deal_charge_list(const Reply& reply) {
    // The player may have left the shop before the list arrives, and the shelf exists only there.
    if (!reply.Succeeded() || !reply.Value().IsArray() || !InScene(kStoreScene)) return;
    // The map puts the packs in order of id and keeps the first of two with the same id.
    std::map<int, ChargeInfo> packs;
    for (const JsonNode& entry : reply.Value().Items()) {
        if (const auto pack = ReadPack(entry)) packs.emplace(pack->id, *pack);
    }

    // The chip page's box lies in the same scene and may still be open when the packs take over
    // the shelf.
    SetVisible(CurrentRoot(), "pnl_buycomfirm", false);
    std::vector<engine::Ref<engine::Node>> items;
    for (const auto& [id, pack] : packs) {
        items.push_back(NewShelfItem("pnl_charge_item"));
        ShowPack(items.back(), pack);
        OnPress(items.back(), "btn_buyshop", [this, packId = id] { RequestOrder(packId); });
    }
    FillShelf(items);
}

void TopUp::RequestOrder(int packId) {
    WebRequest(kCreateOrder, "/tank/pay_server/create_order", this, 0, WebRequest::Spends::Yes)
        .Account()
        .Token()
        .Param("product_id", packId)
        .Param("channel", kChannel)
        .Param("device", kDevice)
        .Send("Creating order");
}

void TopUp::OnOrderCreated(const Reply& reply) {
    JsonFields fields(reply.Value());
    const std::string product = fields.Text("product_id");
    const std::string order = fields.Text("order_id");
    // The price comes in cents and is cut to whole dollars: 1999 / 100 gives 19.
    const int wholeDollars = fields.Int("price") / kCentsPerDollar;
    const int diamonds = fields.Int("diamond");
    // The values read above are used only once the reply has proved successful and complete.
    if (!reply.Succeeded() || !fields.Complete()) return;
    g_tdsdk->ChargeRequst(order.c_str(), product.c_str(), wholeDollars, "USD", diamonds, "store");
    g_storemgr->InAppPay(product.c_str(), order.c_str());
}

TopUp::Login TopUp::LoginNow() {
    const AccountInfo& account = g_gamedata->GetAccountInfo();
    // The token is part of the login, so a new session of the same account counts as another login
    // when its token differs.
    return {account.account, account.token.c_str()};
}

// Finds the kept receipt with this text that the current account may claim, and posts it unless
// this login was refused it or has it on its way.
void TopUp::Redeem(const char* text) {
    // The receipt waits for the lobby, which posts it again once its account has logged in.
    const Login login = LoginNow();
    if (m_switchedAway || login.account == 0) return;
    const std::vector<receipts::Receipt> waiting = receipts::Waiting();
    const auto isThis = [text](const receipts::Receipt& receipt) { return receipt.text == text; };
    const auto isMine = [&](const receipts::Receipt& receipt) {
        // Account 0 means that the buyer is not known, so any account may try such a receipt.
        return isThis(receipt) && (receipt.account == login.account || receipt.account == 0);
    };
    const auto mine = std::ranges::find_if(waiting, isMine);
    // One that is not in the list is posted all the same: it was handed over without being kept first.
    if (mine == waiting.end() && std::ranges::any_of(waiting, isThis)) return;
    // A receipt that was not kept is put down to the account logged in now.
    const receipts::Receipt receipt = mine == waiting.end() ? receipts::Receipt{login.account, text} : *mine;
    if (ThisLogin().refused.contains(receipt.text)) return;

    // The answers to the posts of an earlier login do not come.
    std::erase_if(m_posts, [&login](const auto& post) { return post.second.login != login; });
    if (std::ranges::any_of(m_posts, [&](const auto& post) { return post.second.receipt == receipt; })) return;
    // Recorded before the request goes out, under the same number that the request carries as its
    // context. The number moves on only in the request below, so the two must stay in this order.
    m_posts.emplace(m_nextPost, Post{receipt, login});
    WebRequest(kOrderReward, "/tank/pay_server/order_reward", this, m_nextPost++)
        .Account()
        .Token()
        .Param("device", kDevice)
        .Param("receipt", text)
        .Repeating()
        .Send("Getting recharge rewards");
}

void TopUp::OnRedeemFailed(long long post) {
    // The receipt waits for the lobby to post it again.
    m_posts.erase(post);
}

void TopUp::on_store_get_order_reward(const Reply& reply) {
    // Taken out of the map whatever the answer, so that a receipt which stays can be posted again.
    const auto post = m_posts.extract(reply.Context());
    // The receipt is the only proof of the payment, so it stays until the server has really judged it; and only the
    // receipt that was answered goes. One whose buyer is not known is refused by every account but its own, and waits
    // for the next login.
    if (post && reply.Code() && reply.Code() != kTokenError.code) {
        const receipts::Receipt& receipt = post.mapped().receipt;
        // A success or a refusal settles a receipt whose buyer is known. With account 0 only a
        // success does; after a refusal it is kept, and merely not posted again in this login.
        if (reply.Succeeded() || receipt.account != 0) {
            receipts::Drop(receipt);
        } else {
            ThisLogin().refused.insert(receipt.text);
        }
    }
    if (!reply.Succeeded() || !reply.Value().IsArray()) return;

    // Lists of an earlier login are dropped: the account's data has been fetched anew since, with what they gave.
    const Login login = LoginNow();
    std::erase_if(m_rewards, [&login](const Rewarded& rewarded) { return rewarded.login != login; });
    std::optional<int> cardDays;
    for (const JsonNode& order : reply.Value().Items()) {
        // A receipt posted again in the login gets the same answer, which the player has had already.
        const std::optional<std::string> id = order["order_id"].Text();
        // Inserting an id that is already there fails, and the order is skipped. An order without
        // an id cannot be recognised as a repeat and is always taken.
        if (id && !ThisLogin().answered.insert(*id).second) continue;
        // Gifts that include a monthly card are told in the notice below and not queued. With
        // several such orders, the days of the last one are shown.
        if (const auto days = MonthlyCardDays(order["gifts"])) {
            cardDays = days;
        } else if (order["gifts"].IsArray()) {
            m_rewards.push_back({order["gifts"], login});
        }
        // Queued whether or not the order's gifts held a card.
        if (order["reward"].IsArray()) m_rewards.push_back({order["reward"], login});
        // Reached once for each order id in a login, since repeats were skipped above.
        if (id) g_tdsdk->ChargeSuccess(id->c_str());
    }
    if (!cardDays) return g_uimain->showstorereward();
    // With a card, the queued rewards wait for the notice, which gets their display as its
    // callback.
    ShowNotice(tools::Format("Get monthly card %d days, please go to daily task collection", *cardDays),
               [] { g_uimain->showstorereward(); });
}

TopUp::Seen& TopUp::ThisLogin() {
    // The record starts afresh at the first use after the login has changed, so no login event has
    // to clear it. The reference returned is good for the current login only.
    if (m_seen.login != LoginNow()) m_seen = {.login = LoginNow()};
    return m_seen;
}

std::vector<JsonNode> TopUp::Rewards() const {
    std::vector<JsonNode> lists;
    for (const Rewarded& rewarded : m_rewards) {
        // Lists of another login are passed over here and erased when the next rewards arrive.
        if (rewarded.login == LoginNow()) lists.push_back(rewarded.rewards);
    }
    return lists;
}

void TopUp::DropFirstReward() {
    // Drops the list that Rewards puts first, as both go through m_rewards in the same order and
    // skip other logins. With none left for this login it does nothing.
    const auto first = std::ranges::find(m_rewards, LoginNow(), &Rewarded::login);
    if (first != m_rewards.end()) m_rewards.erase(first);
}

}  // namespace game
