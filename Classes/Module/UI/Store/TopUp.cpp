#include "Module/UI/Store/TopUp.h"

#include <cstdlib>

#include "Module/Interface/IComponent.h"
#include "Module/Interface/IStoreManager.h"
#include "Module/Interface/ITDSDK.h"
#include "Module/Interface/IUIMain.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Store/Shelf.h"
#include "engine/io/Settings.h"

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
    return fields.IfComplete(ChargeInfo{.id = fields.TextInt("id"),
                                        .name = fields.Text("name"),
                                        .desc = entry["desc"].Text().value_or(""),
                                        .url = fields.Text("url"),
                                        .price = std::strtof(fields.Text("price").c_str(), nullptr),
                                        .diamond = fields.TextInt("diamond"),
                                        .first_add = fields.TextInt("first_add"),
                                        .is_first = fields.Int("is_first"),
                                        .type = fields.TextInt("type"),
                                        .rest_day = entry["rest_day"].AnyInt().value_or(0)});
}

void ShowPack(const engine::Node* item, const ChargeInfo& pack) {
    SetText(item, "txt_item_title", pack.name);
    SetText(item, "btn_buyshop/txt_price", tools::Format("$%.2f", pack.price));
    if (pack.type == kMonthlyCard) {
        SetText(item, "txt_desc", pack.desc);
        if (pack.rest_day != 0) {
            SetText(item, "btn_buyshop/txt_price", tools::Format("Remain %d days", pack.rest_day));
            SetEnabled(item, "btn_buyshop", false);
        }
    } else if (pack.is_first == 1) {
        SetText(item, "txt_desc",
                tools::Format("%d Diamond\nGive%d diamond for thefirst time", pack.diamond, pack.first_add));
    } else if (pack.is_first == 0) {
        SetText(item, "txt_desc", tools::Format("%d Diamond", pack.diamond));
    }
    if (!pack.url.empty()) AddCentred(Find(item, "pnl_img_shop"), g_component->CreateNetSprite(pack.url));
}

/// The days of the last monthly card among the gifts.
std::optional<int> MonthlyCardDays(const JsonNode& gifts) {
    std::optional<int> days;
    for (const JsonNode& gift : gifts.Items()) {
        if (gift["type"].TextInt() == kMonthlyCard && gift["amount"].Text()) days = gift["amount"].TextInt();
    }
    return days;
}

}  // namespace

void TopUp::Launch() {
    RegisterReply(kGetPacks, HANDLER(TopUp::response_deal_charge_list), [this] { request_charge_list(); });
    RegisterReply(kCreateOrder, HANDLER(TopUp::OnOrderCreated));
    RegisterReply(kOrderReward, HANDLER(TopUp::on_store_get_order_reward));
}

void TopUp::ShowPage() {
    FillShelf({});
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
    if (!reply.Succeeded() || !reply.Value().IsArray() || !InScene(kStoreScene)) return;
    std::map<int, ChargeInfo> packs;
    for (const JsonNode& entry : reply.Value().Items()) {
        if (const auto pack = ReadPack(entry)) packs.emplace(pack->id, *pack);
    }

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
    const int wholeDollars = fields.Int("price") / kCentsPerDollar;
    const int diamonds = fields.Int("diamond");
    if (!reply.Succeeded() || !fields.Complete()) return;
    g_tdsdk->ChargeRequst(order.c_str(), product.c_str(), wholeDollars, "USD", diamonds, "store");
    g_storemgr->InAppPay(product.c_str(), order.c_str());
}

void TopUp::Redeem(const char* receipt) {
    WebRequest(kOrderReward, "/tank/pay_server/order_reward", this)
        .Account()
        .Token()
        .Param("device", kDevice)
        .Param("receipt", receipt)
        .Send("Getting recharge rewards");
}

void TopUp::on_store_get_order_reward(const Reply& reply) {
    // The receipt is the only proof of the payment, so it stays until the server has really judged it.
    if (reply.Code() && reply.Code() != kTokenError.code) engine::settings().remove(kReceiptSetting);
    m_rewards.clear();
    if (!reply.Succeeded() || !reply.Value().IsArray()) return;

    std::optional<int> cardDays;
    for (const JsonNode& order : reply.Value().Items()) {
        if (const auto days = MonthlyCardDays(order["gifts"])) {
            cardDays = days;
        } else if (order["gifts"].IsArray()) {
            m_rewards.push_back(order["gifts"]);
        }
        if (order["reward"].IsArray()) m_rewards.push_back(order["reward"]);
        if (const auto id = order["order_id"].Text()) g_tdsdk->ChargeSuccess(id->c_str());
    }
    if (!cardDays) return g_uimain->showstorereward();
    ShowNotice(tools::Format("Get monthly card %d days, please go to daily task collection", *cardDays),
               [] { g_uimain->showstorereward(); });
}

void TopUp::DropFirstReward() {
    if (!m_rewards.empty()) m_rewards.erase(m_rewards.begin());
}

}  // namespace game
