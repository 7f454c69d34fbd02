/*
 * Carries a purchase from the player's request to the account. A buy event looks up the goods and
 * checks the balance, a question then asks for consent, and a yes sends the web request. The reply
 * handlers take over the new balances, enter the goods as owned and push the success event, in
 * that order, so that listeners read an account that is already up to date. Launch must run first
 * to connect the events and replies.
 */
#include "Module/UI/Tanks/Purchases.h"

#include "Module/Common/Analytics.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"

namespace game {
namespace {

// Ties a request to its handlers: the number given to WebRequest must be the one registered with
// RegisterReply.
enum Request { kBuyTank = 11, kBuySkin = 12 };

constexpr Refusal kShortOfGold{kCodeShortOfGold, "Insufficient coins"};
constexpr Refusal kShortOfDiamonds{kCodeShortOfDiamonds, "Insufficient diamond"};
// Pairs the server's refusal codes with the text for the player; the last entry applies to tanks
// alone.
constexpr Refusal kTankRefusals[] = {kTokenError, kShortOfGold, kShortOfDiamonds, {9, "The tank owned"}};
constexpr Refusal kSkinRefusals[] = {kTokenError,
                                     kShortOfGold,
                                     kShortOfDiamonds,
                                     {17, "This skin has been possessed"},
                                     {35, "You haven't owned this tank, so you can't buy the coating"}};

const char* CurrencyName(int buyWay) {
    if (buyWay == kPayInGold) return "Coins";
    return buyWay == kPayInDiamonds ? "Diamond" : "";
}

// False for goods priced in another currency, so both checks can run one after the other. A
// balance equal to the price is enough: with a price of 500, 500 coins pass and 499 do not.
bool LacksGold(const oShopConfig& goods) {
    return goods.buy_way == kPayInGold && g_gamedata->GetAccountInfo().gold < goods.price;
}

bool LacksDiamonds(const oShopConfig& goods) {
    return goods.buy_way == kPayInDiamonds && g_gamedata->GetAccountInfo().diamond < goods.price;
}

/// Takes over the balances that are left after buying a "tank" or a "skin".
void Pay(const std::string& goods, const JsonNode& receipt) {
    AccountInfo& account = g_gamedata->GetAccountInfo();
    // The receipt holds what is left, not what was spent. A balance missing from it keeps its
    // present value, which is then tracked as a change of 0.
    const int gold = receipt["gold"].AnyInt().value_or(account.gold);
    const int diamonds = receipt["diamond"].AnyInt().value_or(account.diamond);
    const auto shortId = static_cast<int>(account.account);
    // Must come before the account is overwritten, as the change is new minus old: going from 1200
    // to 700 coins is tracked as -500. The cast widens the subtraction so that it cannot overflow
    // an int.
    TrackFor(shortId, "economy_account_gold_cost_to_buy_" + goods, static_cast<long long>(gold) - account.gold);
    TrackFor(shortId, "economy_account_diamond_cost_to_buy_" + goods,
             static_cast<long long>(diamonds) - account.diamond);
    account.gold = gold;
    account.diamond = diamonds;
}

}  // namespace

void Purchases::Launch() {
    g_core->RegisterEvent(EVENT_TANKS_BUY_TANK, HANDLER(Purchases::on_tanks_buy_tank));
    g_core->RegisterEvent(EVENT_TANKS_BUY_SKIN, HANDLER(Purchases::on_tanks_buy_skin));
    // The last argument takes an id: for a tank it goes through the balance check and the question
    // again, for a skin it sends the request directly.
    RegisterReply(kBuyTank, HANDLER(Purchases::OnTankBought),
                  [this](long long tankId) { on_tanks_buy_tank(g_core, static_cast<int>(tankId)); });
    RegisterReply(kBuySkin, HANDLER(Purchases::OnSkinBought), [this](long long skinId) { RequestBuySkin(skinId); });
}

void Purchases::on_tanks_buy_tank(tcore::ICore*, int tankId) {
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tankId);
    const oShopConfig* goods = role ? g_config->GetAllShopInfo().GetShopById(role->goods_id) : nullptr;
    // An unknown tank, or one whose goods are not in the shop, ends here without a notice.
    if (!goods) return;
    if (LacksGold(*goods)) return OfferGold("Insufficient coins");
    if (LacksDiamonds(*goods)) return OfferDiamondsUnlessBusy();
    Ask(tools::Format("Whether to spend %d %s to unlock the tank", goods->price, CurrencyName(goods->buy_way)),
        [this, tankId] { RequestBuyTank(tankId); });
}

void Purchases::on_tanks_buy_skin(tcore::ICore*, const oSkinConfig& skin) {
    // Ownership of the tank comes before price, so a player without it is never asked to pay for
    // its skin.
    if (!g_gamedata->GetAccountTanks().HasTank(skin.tank_id)) return ShowNotice("You need to get the tank first");
    const oShopConfig* goods = g_config->GetAllShopInfo().GetShopById(skin.goods_id);
    if (!goods || (goods->buy_way != kPayInGold && goods->buy_way != kPayInDiamonds)) return;
    if (LacksGold(*goods)) return OfferGold();
    // During a match a shortage brings just a notice, not the offer of diamonds.
    if (LacksDiamonds(*goods)) return InScene("match") ? ShowNotice("Insufficient diamond") : OfferDiamonds();
    Ask(tools::Format("Whether to spend the money?%sPurchase this coating", CurrencyName(goods->buy_way)),
        [this, skinId = skin.skin_id] { RequestBuySkin(skinId); });
}

void Purchases::RequestBuyTank(int tankId) {
    WebRequest(kBuyTank, "/tank/picktank/buyTank", this, tankId, WebRequest::Spends::Yes)
        .Account()
        .Token()
        .Param("tankId", tankId)
        .Send("Requesting for buying a tank");
}

void Purchases::RequestBuySkin(long long skinId) {
    WebRequest(kBuySkin, "/tank/picktank/buySkin", this, skinId, WebRequest::Spends::Yes)
        .Account()
        .Token()
        .Param("skinId", skinId)
        .Send("Requesting for buying a skin");
}

void Purchases::OnTankBought(const Reply& reply) {
    if (!reply.Succeeded()) return ShowRefusal("purchase the tank", kTankRefusals, reply);
    const std::optional<int> tankId = reply.Value()["tank_id"].AnyInt();
    // The id comes from the reply, not from the request; without it neither balances nor holdings
    // change.
    if (!tankId) return;

    Pay("tank", reply.Value());
    AccountTanks& held = g_gamedata->GetAccountTanks();
    // Replaces an entry already held under this id, so the tank becomes owned for good.
    held.tanks[*tankId] = {*tankId, kOwnedForGood};
    Track("account_own_tank_num", std::ssize(held.tanks));
    if (InScene("match")) {
        // A tank bought in the match scene becomes the selected one at once, with the skin named
        // in the reply, or 0 if none is named.
        g_gamedata->GetSelectedTankInfo().skin_id = reply.Value()["skin_id"].AnyInt().value_or(0);
        g_gamedata->SetSelectedTankId(*tankId);
    }
    g_core->PushEvent(EVENT_TANKS_BUY_TANK_SUCCESS, *tankId);
}

void Purchases::OnSkinBought(const Reply& reply) {
    if (!reply.Succeeded()) return ShowRefusal("Purchase this skin", kSkinRefusals, reply);
    const std::optional<int> skinId = reply.Value()["skin_id"].AnyInt();
    if (!skinId) return;

    Pay("skin", reply.Value());
    AccountTanks& held = g_gamedata->GetAccountTanks();
    held.skins[*skinId] = {*skinId, kOwnedForGood};
    Track("account_own_skin_num", std::ssize(held.skins));
    // Pushed last, since UITanks rebuilds its locks and prices from the holdings when it hears
    // this.
    g_core->PushEvent(EVENT_TANKS_BUY_SKIN_SUCCESS, *skinId);
}

}  // namespace game
