#pragma once

#include <string>
#include <vector>

#include "server/accounts/Account.h"
#include "server/accounts/Rules.h"

/// What accounts bring to a battle and take from it.
namespace server {

class Accounts;

// Before the battle

enum class Admission { Granted, LevelTooLow, Closed, NoBattlesLeft, LevelNotReached };

/// `levelId` is the story level or the expedition's enemy; other modes ignore it.
Admission Admit(const Rules& rules, const Account& account, GameMode mode, int levelId);

struct OpeningHours {
    bool isOpen = false;
    int secondsToChange = 0;
};
OpeningHours HoursOf(const Record& mode);

struct TankChoice {
    int tank = 0;
    int skin = 0;
};

/// Whether the account holds the tank, for good or on trial, and in an expedition whether it is undamaged.
bool CanDrive(const Account& account, int tank, GameMode mode);

struct Bonus {
    static constexpr int kAttack = 7;
    static constexpr int kHitPoints = 8;

    /// A chip's "effect_type".
    int effect = 0;
    float value = 0;
    /// Otherwise points.
    bool isShare = false;
    /// The first stage of the tank, 1 to 4, at which it works.
    int fromStage = 1;
};

struct Loadout {
    /// The skin asked for, or the tank's own when the account does not hold that one.
    int skin = 0;
    /// Of the skin and of the plan's chips.
    std::vector<Bonus> bonuses = {};
};
Loadout LoadoutOf(const Rules& rules, const Account& account, TankChoice choice, int plan);

// After it. Each of these writes the battle to the accounts, bots' too, and answers the settlement's JSON text.

/// The places of a team battle.
inline constexpr int kTeamWon = 999;
inline constexpr int kTeamDrew = 1000;
inline constexpr int kTeamLost = 1001;

struct RankedResult {
    AccountId account = 0;
    TankChoice choice = {};
    /// From 1 in a chaos battle; one of the three above in a team battle.
    int place = 0;
    int group = 0;
    int kills = 0;
    int deaths = 0;
    int assists = 0;
    int score = 0;
    /// Reached in the battle.
    int level = 1;
};
/// Chaos or team. The rows keep their order.
std::string SettleRanked(Accounts& accounts, GameMode mode, const std::vector<RankedResult>& results);

struct BossFighter {
    AccountId account = 0;
    TankChoice choice = {};
};
/// `percentLeft` is of the boss's hit points, rounded up: 0 only when it is destroyed.
std::string SettleBoss(Accounts& accounts, int map, int percentLeft, const std::vector<BossFighter>& fighters);

/// For a level that was won, with 1 to 3 stars. A lost one changes nothing.
std::string SettleStory(Accounts& accounts, AccountId account, int levelId, int stars);

struct ExpeditionResult {
    AccountId account = 0;
    std::vector<TankChoice> tanksUsed = {};
    /// Damaged for the rest of the day.
    std::vector<int> tanksLost = {};
};
std::string SettleExpedition(Accounts& accounts, int enemy, bool won, const std::vector<ExpeditionResult>& results);

}  // namespace server
