#include <algorithm>

#include "server/Digest.h"
#include "server/api/Call.h"

namespace server::api {
namespace {

constexpr int kOrdinaryPack = 1;
constexpr int kMonthlyCard = 99;
constexpr int kMonthlyCardDays = 30;
constexpr const char* kFirstTopUpGift = "1,0,2000;3,4,1;6,601,5";

struct Pack {
    int id;
    const char* name;
    int cents;
    int diamonds;
    /// Given on top the first time.
    int bonus;
    int type = kOrdinaryPack;
    const char* description = "";
};

/// Priced as a store would sell them, though nobody pays. The picture of each is "pack_ID.png".
constexpr Pack kPacks[] = {{1, "Practice card", 499, 300, 0, kMonthlyCard, "300 Diamond now,\n50 a day for 30 days"},
                           {2, "Practice handful", 99, 60, 60},
                           {3, "Practice pile", 499, 300, 150},
                           {4, "Practice sack", 999, 680, 340},
                           {5, "Practice chest", 1999, 1280, 640},
                           {6, "Practice hoard", 4999, 3280, 1640}};

constexpr int kCentsPerDollar = 100;

/// In dollars, as the list gives it: "4.99".
std::string Dollars(int cents) {
    std::string text = std::to_string(cents % kCentsPerDollar);
    if (text.size() < 2) text.insert(0, "0");
    return std::to_string(cents / kCentsPerDollar) + "." + text;
}

const Pack& PackOf(int id) {
    const auto* pack = std::ranges::find(kPacks, id, &Pack::id);
    Require(pack != std::end(kPacks), Refusal::BadRequest);
    return *pack;
}

int CardDaysLeft(const Account& account) {
    return std::max(account.monthlyCardEnd - account.today.day, 0);
}

Json::Value Packs(const Call& call, const Account& account) {
    return ArrayOf(kPacks, [&](const Pack& pack) {
        return Object({{"id", Decimal(pack.id)},
                       {"type", Decimal(pack.type)},
                       {"name", pack.name},
                       {"desc", pack.description},
                       {"url", call.Picture(std::string("pack_").append(std::to_string(pack.id)))},
                       {"price", Dollars(pack.cents)},
                       {"diamond", Decimal(pack.diamonds)},
                       {"first_add", Decimal(pack.bonus)},
                       {"is_first", account.boughtPacks.contains(pack.id) ? 0 : 1},
                       {"rest_day", CardDaysLeft(account)}});
    });
}

Json::Value CreateOrder(const Call& call, Account& account) {
    const Pack& pack = PackOf(call.Int("product_id"));
    const std::string order = RandomToken();
    account.openOrders[order] = pack.id;
    return Object(
        {{"order_id", order}, {"product_id", Decimal(pack.id)}, {"price", pack.cents}, {"diamond", pack.diamonds}});
}

/// Closes the order that the receipt names, so that it pays once. Posted again in the session that it was paid in, the
/// receipt gets the same answer and nothing more, for the first may have been lost on its way; in a later session it is
/// refused, as a login has told the game what the account holds since.
Json::Value RedeemReceipt(const Call& call, Account& account) {
    const Json::Value receipt = ParseJson(call.Text("receipt"));
    Require(receipt.isObject() && receipt["order_id"].isString(), Refusal::BadRequest);
    if (const auto paid = account.paidOrders.find(receipt["order_id"].asString()); paid != account.paidOrders.end()) {
        Require(paid->second.session == account.sessionToken, Refusal::NoSuchOrder);
        return ParseJson(paid->second.answer);
    }
    const auto order = account.openOrders.extract(receipt["order_id"].asString());
    Require(order && receipt["product_id"] == Decimal(order.mapped()), Refusal::NoSuchOrder);
    const Pack& pack = PackOf(order.mapped());

    Rewards rewards = account.boughtPacks.empty() ? ParseRewards(kFirstTopUpGift) : Rewards{};
    const bool isFirstOfItsKind = account.boughtPacks.insert(pack.id).second;
    rewards.insert(rewards.begin(), {Goods::Diamonds, 0, pack.diamonds + (isFirstOfItsKind ? pack.bonus : 0)});
    account.Did(Deed::TopUp);

    Json::Value payment = Object({{"order_id", order.key()}, {"reward", call.Grant(account, rewards)}});
    if (pack.type == kMonthlyCard) {
        account.monthlyCardEnd = account.today.day + CardDaysLeft(account) + kMonthlyCardDays;
        payment["gifts"].append(Object({{"type", Decimal(kMonthlyCard)}, {"amount", Decimal(kMonthlyCardDays)}}));
    }
    Json::Value payments;
    payments.append(payment);
    account.paidOrders[order.key()] = {.session = account.sessionToken, .answer = JsonText(payments)};
    return payments;
}

Json::Value FirstTopUpOffer(const Call& call, const Account& account) {
    return Object({{"first", account.boughtPacks.empty()}, {"pic", call.Picture("first_top_up")}});
}

}  // namespace

Paths TopUpPaths() {
    return {{"shop/get_recharge", Packs},
            {"pay_server/create_order", CreateOrder},
            {"pay_server/order_reward", RedeemReceipt},
            {"activity/get_first_recharge", FirstTopUpOffer}};
}

}  // namespace server::api
