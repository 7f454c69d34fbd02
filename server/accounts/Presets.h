#pragma once

#include "server/accounts/Rules.h"

/// What accounts start with.
namespace server {

inline constexpr int kBotCount = 24;
/// So many of them have a picture, "head_1.png" and on.
inline constexpr int kBotPortraits = 8;
/// More than the friend list shows at once.
inline constexpr int kVeteranFriends = 8;

void StartPlayer(const Rules& rules, Account& account);
/// Gives a player who has just started a past: everything but friends.
void MakeVeteran(const Rules& rules, Account& account);
void StartBot(const Rules& rules, Account& account, int index);

}  // namespace server
