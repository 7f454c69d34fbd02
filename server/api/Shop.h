#pragma once

#include "server/api/Call.h"

namespace server::api {

/// The "goods_type" of "shop.xml".
enum class Ware { Chip = 1, Tank, Skin };

/// Takes the price of `count` of them, with any discount, or refuses the request.
void Charge(const Call& call, Account& account, Ware ware, int id, int count = 1);
void SpendGold(Account& account, int amount);
void SpendDiamonds(Account& account, int amount);

/// Adds "gold" and "diamond", the account's new balances.
Json::Value WithBalances(const Account& account, Json::Value value);

}  // namespace server::api
