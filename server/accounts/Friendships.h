#pragma once

#include "server/accounts/Account.h"

namespace server {

class Accounts;

inline constexpr size_t kMaxFriends = 50;

enum class Befriending {
    Asked,
    Befriended,
    Declined,
    AlreadyFriends,
    NotAsked,
    OwnListFull,
    OtherListFull,
    NoSuchPlayer
};

/// Leaves a request with `other`. A bot agrees at once.
Befriending AskFriendship(Accounts& accounts, AccountId self, AccountId other);
/// Answers the request that `other` left with `self`, which is then gone whatever comes of it.
Befriending AnswerFriendship(Accounts& accounts, AccountId self, AccountId other, bool agree);
/// False when they were no friends.
bool EndFriendship(Accounts& accounts, AccountId self, AccountId other);

}  // namespace server
