/*
 * Carries friend requests from asking to answering, and ends friendships. Each public function
 * changes both accounts in one update, so the two friend lists stay mirror images. The helpers
 * work on the accounts they are handed and must not call back into the store, whose lock is held
 * meanwhile.
 */
#include "server/accounts/Friendships.h"

#include "server/accounts/Accounts.h"

namespace server {
namespace {

std::optional<Befriending> Obstacle(const Account& self, const Account& other) {
    if (other.name.empty()) return Befriending::NoSuchPlayer;
    if (self.friends.contains(other.id)) return Befriending::AlreadyFriends;
    if (self.friends.size() >= kMaxFriends) return Befriending::OwnListFull;
    // A bot may go beyond the limit, so its list never turns a player away.
    if (other.friends.size() >= kMaxFriends && !other.isBot) return Befriending::OtherListFull;
    return std::nullopt;
}

Befriending Befriend(Account& self, Account& other) {
    self.friends.insert(other.id);
    // Both directions are cleared, because each of the two may have asked the other.
    self.friendRequests.erase(other.id);
    other.friends.insert(self.id);
    other.friendRequests.erase(self.id);
    return Befriending::Befriended;
}

Befriending Ask(Account& self, Account& other) {
    if (const auto obstacle = Obstacle(self, other)) return *obstacle;
    if (other.isBot) return Befriend(self, other);
    other.friendRequests.insert(self.id);
    return Befriending::Asked;
}

Befriending Answer(Account& self, Account& other, bool agree) {
    // Erased before any check, so the request is gone on every path below, even when a full list
    // then prevents the friendship.
    const bool wasAsked = self.friendRequests.erase(other.id) > 0;
    if (self.friends.contains(other.id)) return Befriending::AlreadyFriends;
    if (!wasAsked) return Befriending::NotAsked;
    if (!agree) return Befriending::Declined;
    // Checked again because either list may have filled up since the request was made.
    if (const auto obstacle = Obstacle(self, other)) return *obstacle;
    return Befriend(self, other);
}

}  // namespace

Befriending AskFriendship(Accounts& accounts, AccountId self, AccountId other) {
    // Stands as the answer when either account is missing, since the change then does not run.
    Befriending result = Befriending::NoSuchPlayer;
    accounts.Update(self, other, [&](Account& asker, Account& asked) { result = Ask(asker, asked); });
    return result;
}

Befriending AnswerFriendship(Accounts& accounts, AccountId self, AccountId other, bool agree) {
    Befriending result = Befriending::NoSuchPlayer;
    accounts.Update(self, other, [&](Account& asked, Account& asker) { result = Answer(asked, asker, agree); });
    return result;
}

bool EndFriendship(Accounts& accounts, AccountId self, AccountId other) {
    bool wereFriends = false;
    accounts.Update(self, other, [&](Account& one, Account& another) {
        wereFriends = one.friends.erase(other) > 0;
        another.friends.erase(self);
    });
    return wereFriends;
}

}  // namespace server
