#pragma once

#include <string>

#include "API/ISceneLayer.h"

namespace game {

/// The "buy_way" of a shop record.
inline constexpr int kPayInGold = 1;
inline constexpr int kPayInDiamonds = 2;

/// The codes with which the web API refuses a purchase for want of money.
inline constexpr int kCodeShortOfGold = 8;
inline constexpr int kCodeShortOfDiamonds = 19;

inline constexpr const char* kGoldIcon = "ui/public/img_gold.png";
inline constexpr const char* kDiamondIcon = "ui/public/img_diamond.png";
inline constexpr const char* kExperienceIcon = "ui/public/img_exp.png";

/// The gold exchange and the top-up page, over the current scene.
void OpenGoldExchange();
void OpenTopUp();

/// Empty for an unknown way.
std::string CurrencyIcon(int buyWay);

/// A sum of amounts that came from outside: it stops at the ends of the range instead of overflowing.
int ClampedSum(long long a, long long b);

// The money bar is a scene's "pnl_money", with "btn_add_gold" and "btn_add_diamond" among the scene's buttons.

/// Writes the account's gold and diamonds into the bar of the current scene.
void UpdateMoney();
/// The same, but only while that scene is the current one.
void ShowMoneyIn(std::string_view scene);
/// Keeps that scene's bar true when diamonds are exchanged for gold over it. Call once, at launch.
void FollowGoldExchange(const char* scene);
/// Has the two buttons open the gold exchange and the top-up page.
void BindMoneyButtons(tcore::ISceneLayer* layer);

/// Each says that the money is short, and asks whether to get more.
void OfferGold(const std::string& title = "Note");
void OfferDiamonds(const std::string& title = "Note", tcore::DialogCallback onCancel = {});
/// In the match room and the expedition battle, which cannot be left for the shop, it only says so.
void OfferDiamondsUnlessBusy();

}  // namespace game
