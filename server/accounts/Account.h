#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/tables/Reward.h"

namespace server {

/// From 90001 (bots) and from 100001 (players).
using AccountId = std::int64_t;

/// What tasks and activities count. The first nine are the task types of "task.xml".
enum class Deed {
    LogIn = 1,
    ChaosBattle,
    TeamBattle,
    ChaosKill,
    TeamWin,
    ChipBought,
    ChipCombined,
    ExpeditionBattle,
    BossBattle,
    TankBought,
    Share,
    TopUp,
};

/// Tanks or skins, each with the battles left of its trial or with `kForGood`.
using Holdings = std::map<int, int>;
inline constexpr int kForGood = -1;

/// The chip in each slot.
using ChipPlan = std::map<int, int>;

struct Statistics {
    int games = 0;
    int kills = 0;
    int firstPlaces = 0;
    int bestLevel = 0;
    int score = 0;
};

struct Standing {
    int rank = 1;
    int stars = 0;
};

struct Mail {
    int id = 0;
    std::int64_t sentAt = 0;
    std::string title = {};
    std::string summary = {};
    std::string text = {};
    /// At most one: gold, diamonds, a chip or a tank.
    Rewards attachment = {};
};

struct PaidOrder {
    /// The digest of the session token that it was paid in.
    std::string session = {};
    /// As JSON text.
    std::string answer = {};
};

/// What begins anew each day.
struct Daily {
    int day = 0;
    std::map<Deed, int> deeds = {};
    std::set<int> collectedTasks = {};
    std::set<int> collectedSteps = {};
    bool signedIn = false;
    int linkVisits = 0;
    /// The last enemy beaten, or -1.
    int expeditionProgress = -1;
    std::set<int> damagedTanks = {};
};

/// What begins anew each calendar month.
struct Season {
    int month = 0;
    int signIns = 0;
    Statistics statistics = {};
};

/// Everything the server knows of a player or a bot. Times are in seconds since 1970.
struct Account {
    AccountId id = 0;
    /// Empty until the player has chosen one.
    std::string name = {};
    bool isBot = false;
    /// Empty for the tank's own icon. Not stored: it holds the server's address.
    std::string headUrl = {};
    std::int64_t createdAt = 0;

    /// Digests only: of the platform's code, and of the two tokens.
    std::string identity = {};
    std::string loginToken = {};
    std::string sessionToken = {};

    int level = 1;
    /// Counted within the level.
    int exp = 0;
    int gold = 0;
    int diamonds = 0;

    Holdings tanks = {};
    Holdings skins = {};
    std::map<int, int> battlesByTank = {};
    int lastTank = 0;
    std::set<int> headBoards = {};
    int headBoard = 0;
    std::map<int, int> chips = {};
    std::set<int> slots = {};
    std::map<int, ChipPlan> plans = {};

    Standing standing = {};
    Statistics allTime = {};
    Season season = {};
    /// How the seasons ended whose rewards are not paid yet.
    std::vector<Standing> endedSeasons = {};
    Daily today = {};
    std::map<Deed, int> deeds = {};
    std::map<int, int> storyStars = {};
    std::set<int> openedChests = {};

    std::set<AccountId> friends = {};
    /// Who waits for this player's answer.
    std::set<AccountId> friendRequests = {};
    std::vector<Mail> mails = {};

    int rookieGifts = 0;
    std::int64_t lastRookieGiftAt = 0;
    std::set<int> collectedActivityTasks = {};
    std::set<std::string> usedGiftCodes = {};
    std::string shareCode = {};
    int sharePoints = 0;

    /// The pack of each order that is not paid yet.
    std::map<std::string, int> openOrders = {};
    /// How each order was paid, for its receipt posted again.
    std::map<std::string, PaidOrder> paidOrders = {};
    std::set<int> boughtPacks = {};
    /// The first day that the monthly card no longer covers.
    int monthlyCardEnd = 0;
    /// How often each path below "/tank/" has changed the account: what was bought, granted or spent.
    std::map<std::string, int> changes = {};

    void Did(Deed deed, int times = 1) {
        deeds[deed] += times;
        today.deeds[deed] += times;
    }
};

/// The number under `key`, or 0.
template <typename Key>
int CountOf(const std::map<Key, int>& counts, Key key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

inline bool Owns(const Holdings& holdings, int id) {
    return CountOf(holdings, id) == kForGood;
}

}  // namespace server
