/*
 * Asks the server for discounts when EVENT_REQUEST_GET_DISCOUNT comes, and writes those running at
 * that moment into the shop table.
 */
#include "Module/UI/Store/Discounts.h"

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Money.h"

namespace game {
namespace {

constexpr int kGetDiscount = 44;

void ApplyDiscount(const JsonNode& offer) {
    JsonFields fields(offer);
    const int goodsId = fields.TextInt("id");
    const int cost = fields.TextInt("cost");
    // The server's seconds become milliseconds to match the clock below. As doubles, even huge
    // values cannot overflow in the multiplication.
    const double beginMs = static_cast<double>(fields.TextInt64("begin")) * 1000;
    const double endMs = static_cast<double>(fields.TextInt64("end")) * 1000;
    const oShopConfig* goods = g_config->GetAllShopInfo().GetShop(goodsId);
    // The check for a positive base price also guards the division below.
    if (!fields.Complete() || !offer["discount_icon"].Text() || !goods || goods->base_price <= 0) return;

    const auto now = static_cast<double>(g_gamedata->GetServerTick());
    if (now <= beginMs || now >= endMs) return;
    // The discount is the price in whole tenths of the base price, rounded down: a cost of 85 on a
    // base of 100 gives 850 / 100 = 8.
    const long long tenths = cost * 10LL / goods->base_price;
    g_config->SetShopDiscountByID(goodsId, cost, ClampedSum(tenths, 0));
}

}  // namespace

void Discounts::Launch() {
    RegisterReply(kGetDiscount, HANDLER(Discounts::OnDiscounts), [this] { on_request_get_discount(g_core); });
    g_core->RegisterEvent(EVENT_REQUEST_GET_DISCOUNT, HANDLER(Discounts::on_request_get_discount));
}

void Discounts::on_request_get_discount(tcore::ICore*) {
    WebRequest(kGetDiscount, "/tank/shop/get_discount", this).Account().Token().Send("Under purchase");
}

void Discounts::OnDiscounts(const Reply& reply) {
    if (!reply.Succeeded()) return;
    for (const JsonNode& offer : reply.Value().Items()) ApplyDiscount(offer);
}

}  // namespace game
