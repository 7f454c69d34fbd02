#pragma once

#include "Module/Common/JsonNode.h"
#include "Module/GameData/Account.h"

namespace game {

// Each stores the "value" of one successful reply of the web API. Elements of the wrong shape are skipped.

void StoreTanks(const JsonNode& value, Account& account);
void StoreChips(const JsonNode& value, Account& account);
void StoreSlots(const JsonNode& value, Account& account);
void StorePlans(const JsonNode& value, Account& account);
/// The rank, the statistics and the head boards.
void StoreDetail(const JsonNode& value, Account& account);
void StoreFriends(const JsonNode& value, Account& account);
void StoreUnlockLevels(const JsonNode& value, Account& account);

}  // namespace game
