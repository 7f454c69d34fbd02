/*
 * Writes the account's gold and diamonds into the current scene's money bar and opens the two ways
 * to get more. Both openers just push a store event, and the buttons and the offers share them. A
 * screen that has called FollowGoldExchange gets its bar rewritten when the exchange reports
 * success, provided that screen is still the current one.
 */
#include "Module/UI/Common/Money.h"

#include <climits>

#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

void on_store_gold_convert_success(const char* scene, tcore::ICore*) {
    ShowMoneyIn(scene);
}

}  // namespace

void OpenGoldExchange() {
    g_core->PushEvent(EVENT_STORE_GOLD_CONVERT);
}

void OpenTopUp() {
    g_core->PushEvent(EVENT_STORE_DIAMOND_RECHARGE);
}

// The empty result suits SetPicture, which leaves the image alone when the file is empty.
std::string CurrencyIcon(int buyWay) {
    if (buyWay == kPayInGold) return kGoldIcon;
    return buyWay == kPayInDiamonds ? kDiamondIcon : "";
}

// Adds in 64 bits and narrows only after the clamp: 2147483647 + 1 comes back as 2147483647. The
// 64-bit sum must itself fit, as that of two ints does.
int ClampedSum(long long a, long long b) {
    return static_cast<int>(std::clamp<long long>(a + b, INT_MIN, INT_MAX));
}

void UpdateMoney() {
    const AccountInfo& account = g_gamedata->GetAccountInfo();
    SetText(CurrentRoot(), "pnl_money/txt_gold", account.gold);
    SetText(CurrentRoot(), "pnl_money/txt_diamond", account.diamond);
}

void ShowMoneyIn(std::string_view scene) {
    if (InScene(scene)) UpdateMoney();
}

// The binding keeps the pointer and not the characters, so `scene` must outlive the registration,
// as a string literal does.
void FollowGoldExchange(const char* scene) {
    // The scene's name tells this handler from those of the other screens.
    const tcore::Handler<void(tcore::ICore*)> refresh(std::bind_front(on_store_gold_convert_success, scene), scene,
                                                      "on_store_gold_convert_success");
    g_core->RegisterEvent(EVENT_STORE_GOLD_CONVERT_SUCCESS, refresh);
}

void BindMoneyButtons(tcore::ISceneLayer* layer) {
    BindButton(layer, "btn_add_gold", {OpenGoldExchange, "OpenGoldExchange"});
    BindButton(layer, "btn_add_diamond", {OpenTopUp, "OpenTopUp"});
}

void OfferGold(const std::string& title) {
    Ask("Insufficient coins, whether you need to get some?", OpenGoldExchange, {}, title);
}

void OfferDiamonds(const std::string& title, tcore::DialogCallback onCancel) {
    Ask("Insufficient diamond, do you want to recharge?", OpenTopUp, std::move(onCancel), title);
}

void OfferDiamondsUnlessBusy() {
    if (InScene("match") || InScene("expeditionwar")) return ShowNotice("Insufficient diamond");
    OfferDiamonds();
}

}  // namespace game
