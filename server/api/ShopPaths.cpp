/*
 * Sells chips, changes diamonds into gold, and defines the payment functions that Shop.h offers to
 * the other paths. Charge finds the goods, takes off any discount and passes the sum to SpendGold
 * or SpendDiamonds, which refuse it if the balance is too low. Callers charge first and hand over
 * afterwards.
 */
#include <algorithm>

#include "server/accounts/Calendar.h"
#include "server/api/Shop.h"

namespace server::api {
namespace {

// The "buy_way" for gold; goods with another value cost diamonds.
constexpr int kPaidInGold = 1;
constexpr int kMostAtOnce = 99;
constexpr int kDiamondsPerExchange = 10;
constexpr int kGoldPerExchange = 500;

struct Discount {
    int goods;
    // The share still to pay, not the part taken off: 80 means a fifth less.
    int percentPaid;
};

/// They never end: the game would go on showing a price that is no longer charged.
constexpr Discount kDiscounts[] = {{204, 80}, {322, 50}};

int PriceOf(const Record& goods) {
    const auto* discount = std::ranges::find(kDiscounts, goods.Int("goods_id"), &Discount::goods);
    // Multiplies before dividing, as 80 / 100 alone would be 0 in whole numbers. The result is
    // rounded down: 80 percent of 99 is 79.
    return discount == std::end(kDiscounts) ? goods.Int("price") : goods.Int("price") * discount->percentPaid / 100;
}

Json::Value Discounts(const Call& call, const Account&) {
    // The period is built around the moment of asking, so the discount always appears to be
    // running.
    const std::int64_t now = Moment::Now().seconds;
    return ArrayOf(kDiscounts, [&](const Discount& discount) {
        return Object({{"id", Decimal(discount.goods)},
                       {"cost", Decimal(PriceOf(call.rules.shop.At(discount.goods)))},
                       {"discount_icon", ""},
                       {"begin", Decimal(now - kSecondsPerDay)},
                       {"end", Decimal(now + kSecondsPerDay)}});
    });
}

Json::Value BuyChips(const Call& call, Account& account) {
    const int chip = call.Int("chipId");
    const int count = call.Count("count", kMostAtOnce);
    // Refuses a chip that the shop does not sell, so an unknown id never reaches `account.chips`.
    Charge(call, account, Ware::Chip, chip, count);
    account.chips[chip] += count;
    account.Did(Deed::ChipBought, count);
    return WithBalances(account, Object({{"item_id", Decimal(chip)}, {"count", Decimal(count)}}));
}

Json::Value ExchangeDiamonds(const Call& call, Account& account) {
    const int count = call.Count("count", kMostAtOnce);
    SpendDiamonds(account, count * kDiamondsPerExchange);
    call.rules.Grant(account, {{Goods::Gold, 0, count * kGoldPerExchange}});
    return WithBalances(account, Object({{"count", Decimal(count)}}));
}

}  // namespace

// The discount is rounded for one piece and then multiplied: 5 pieces at 80 percent of 99 cost 5 *
// 79 = 395, not 396.
void Charge(const Call& call, Account& account, Ware ware, int id, int count) {
    const auto goods = std::ranges::find_if(call.rules.shop, [&](const Record& record) {
        // The id belongs to the ware, so its type has to match too. Discounts go by "goods_id"
        // instead.
        return record.Int("goods_type") == static_cast<int>(ware) && record.Int("id") == id;
    });
    Require(goods != call.rules.shop.end(), Refusal::BadRequest);
    (goods->Int("buy_way") == kPaidInGold ? SpendGold : SpendDiamonds)(account, PriceOf(*goods) * count);
}

void SpendGold(Account& account, int amount) {
    Require(account.gold >= amount, Refusal::Gold);
    account.gold -= amount;
}

void SpendDiamonds(Account& account, int amount) {
    Require(account.diamonds >= amount, Refusal::Diamonds);
    account.diamonds -= amount;
}

// Reads the balances as they are now, so call it after charging and granting.
Json::Value WithBalances(const Account& account, Json::Value value) {
    value["gold"] = Decimal(account.gold);
    value["diamond"] = Decimal(account.diamonds);
    return value;
}

Paths ShopPaths() {
    return {{"shop/get_discount", Discounts}, {"chip/buyChip", BuyChips}, {"exchange/convert", ExchangeDiamonds}};
}

}  // namespace server::api
