/*
 * Writes finished battles to the accounts and returns the settlement as JSON. Ranked, boss and
 * expedition battles go through one loop that updates each account in turn and collects a row from
 * it, while a story level updates a single account. The row is built inside the update, from the
 * account as it has just been changed. Rules are fetched before or within the update without
 * touching the store's lock.
 */
#include <algorithm>

#include "server/accounts/Accounts.h"
#include "server/accounts/Battles.h"
#include "server/accounts/Descriptions.h"

namespace server {
namespace {

// Chaos and team battles draw on this number together.
constexpr int kRewardedBattlesPerDay = 20;
constexpr int kLastWinningPlace = 3;
/// The pack from which the winner of a chaos battle, and each winner of a team battle, draws a chip.
constexpr int kVictoryPack = 1;
constexpr int kPercentPerBossTier = 20;

// All zero when the day's rewarded battles are used up. A chip of 0 means that none was drawn.
struct Earnings {
    int gold = 0;
    int exp = 0;
    int chip = 0;
};

void UseTrial(Holdings& holdings, int id) {
    // A trial counts the uses left: 3 becomes 2, and 1 removes the entry. It must not stay behind
    // at 0, because `CanDrive` asks just whether there is an entry. Counts that are not above zero
    // are left alone.
    if (CountOf(holdings, id) > 0 && --holdings[id] == 0) holdings.erase(id);
}

void UseTank(Account& account, TankChoice choice) {
    ++account.battlesByTank[choice.tank];
    // A tank on trial does not become the selected one, and a bot keeps its favourite.
    if (Owns(account.tanks, choice.tank) && !account.isBot) account.lastTank = choice.tank;
    UseTrial(account.tanks, choice.tank);
    UseTrial(account.skins, choice.skin);
}

Json::Value DescribeChoice(TankChoice choice) {
    return Object({{"tank_id", Decimal(choice.tank)}, {"skin_id", Decimal(choice.skin)}});
}

/// A row for each result, from what `settle` does to its account.
template <typename Result, typename Settle>
Json::Value SettleEach(Accounts& accounts, const std::vector<Result>& results, Settle settle) {
    Json::Value rows = Json::arrayValue;
    for (const Result& result : results) {
        // Every result is a transaction of its own, so when one throws, the accounts before it
        // stay settled. An unknown account leaves no row.
        accounts.Update(result.account, [&](Account& account) {
            rows.append(settle(account, result))["account"] = Decimal(account.id);
        });
    }
    return rows;
}

int StarsFor(const Record& rank, GameMode mode, int place) {
    if (mode == GameMode::Chaos) {
        // The difference of two conditions is 1, 0 or -1. With requirements of 3 and 6, place 2
        // gains a star, place 4 changes nothing and place 7 loses one.
        return (place <= rank.Int("chaos_rise_requirement")) - (place >= rank.Int("chaos_fall_requirement"));
    }
    if (place == kTeamDrew) return 0;
    return place == kTeamWon ? rank.Int("group_rise_requirement") : -rank.Int("group_fall_requirement");
}

Earnings Pay(const Rules& rules, Account& account, GameMode mode, int place) {
    // Team results are 999 and up, so a draw or a loss fails the first test and is halved like a
    // low chaos place. Whole division drops the remainder: 25 becomes 12.
    const int divisor = place <= kLastWinningPlace || place == kTeamWon ? 1 : 2;
    Earnings earnings{.gold = rules.Mode(mode).Int("gold") / divisor,
                      .exp = rules.Mode(mode).Int("account_exp") / divisor};
    rules.Grant(account, {{Goods::Gold, 0, earnings.gold}});
    rules.AddExp(account, earnings.exp);
    // One reward is granted, so the first entry of the answer holds the chip that was drawn.
    if (place == 1 || place == kTeamWon) earnings.chip = rules.Grant(account, {{Goods::Chip, kVictoryPack, 1}})[0].chip;
    return earnings;
}

void CountBattle(Account& account, GameMode mode, const RankedResult& result) {
    for (Statistics* statistics : {&account.season.statistics, &account.allTime}) {
        ++statistics->games;
        statistics->kills += result.kills;
        // Counts first places in chaos battles; a team win has place 999 and does not add to it.
        statistics->firstPlaces += result.place == 1;
        // This is the account's level, not the one reached in the battle. It is read after the
        // pay, so a level just gained counts.
        statistics->bestLevel = std::max(statistics->bestLevel, account.level);
        statistics->score += result.score;
    }
    if (mode == GameMode::Chaos) {
        account.Did(Deed::ChaosBattle);
        account.Did(Deed::ChaosKill, result.kills);
    } else {
        account.Did(Deed::TeamBattle);
        account.Did(Deed::TeamWin, result.place == kTeamWon);
    }
}

Json::Value SettleRankedPlayer(const Rules& rules, GameMode mode, Account& account, const RankedResult& result) {
    // This battle is among them, since the game takes 0 to mean that it earned nothing.
    const int fought = CountOf(account.today.deeds, Deed::ChaosBattle) + CountOf(account.today.deeds, Deed::TeamBattle);
    // Read before this battle is counted: after 19 battles 1 is left and this one still pays,
    // after 20 it is 0 and pays nothing. Stars and statistics are settled either way.
    const int rewardedLeft = std::max(kRewardedBattlesPerDay - fought, 0);
    const Earnings earnings = rewardedLeft > 0 ? Pay(rules, account, mode, result.place) : Earnings{};
    // The requirements are those of the rank held before the stars change it.
    rules.AddStars(account.standing, StarsFor(rules.ranks.At(account.standing.rank), mode, result.place));
    CountBattle(account, mode, result);
    UseTank(account, result.choice);

    return Object({{"rank_num", Decimal(result.place)},
                   {"group", Decimal(result.group)},
                   {"kill_num", Decimal(result.kills)},
                   {"death_num", Decimal(result.deaths)},
                   {"assist", Decimal(result.assists)},
                   {"score", Decimal(result.score)},
                   {"game_level", Decimal(result.level)},
                   {"tank_id", Decimal(result.choice.tank)},
                   {"skin_id", Decimal(result.choice.skin)},
                   {"rank", Decimal(account.standing.rank)},
                   {"star", Decimal(account.standing.stars)},
                   {"account_level", Decimal(account.level)},
                   {"account_exp", Decimal(account.exp)},
                   {"reward_exp", Decimal(earnings.exp)},
                   {"gold", Decimal(earnings.gold)},
                   {"chip_id", Decimal(earnings.chip)},
                   {"remain_battle_times", Decimal(rewardedLeft)}});
}

Rewards BossRewards(const Record& boss, int percentLeft) {
    constexpr int kTopTier = 5;
    // A destroyed boss gives tier 5. Otherwise 1 to 19 percent left gives 4, 20 to 39 gives 3, 40
    // to 59 gives 2 and 60 to 79 gives 1. From 80 the tier is 0 or less and there is no reward.
    const int tier = percentLeft == 0 ? kTopTier : kTopTier - 1 - percentLeft / kPercentPerBossTier;
    return tier > 0 ? boss.RewardList(std::string("reward").append(std::to_string(tier))) : Rewards{};
}

void Append(Rewards& rewards, const Rewards& more) {
    rewards.insert(rewards.end(), more.begin(), more.end());
}

Rewards GoldForWinning(const Rules& rules, GameMode mode) {
    return {{Goods::Gold, 0, rules.Mode(mode).Int("gold")}};
}

}  // namespace

std::string SettleRanked(Accounts& accounts, GameMode mode, const std::vector<RankedResult>& results) {
    return JsonText(Success(SettleEach(accounts, results, [&](Account& account, const RankedResult& result) {
        return SettleRankedPlayer(accounts.GetRules(), mode, account, result);
    })));
}

std::string SettleBoss(Accounts& accounts, int map, int percentLeft, const std::vector<BossFighter>& fighters) {
    const Rules& rules = accounts.GetRules();
    // Worked out once, as all fighters share the result. Granting happens per account, where the
    // surplus may differ.
    const Rewards rewards = BossRewards(rules.bosses.At(map), percentLeft);
    return JsonText(Success(SettleEach(accounts, fighters, [&](Account& account, const BossFighter& fighter) {
        // This deed is what `Admit` holds against the daily limit, which bots are spared.
        if (!account.isBot) account.Did(Deed::BossBattle);
        UseTank(account, fighter.choice);
        Json::Value row = DescribeChoice(fighter.choice);
        row["percent"] = Decimal(percentLeft);
        row["reward"] = DescribeRewards(rules.Grant(account, rewards));
        return row;
    })));
}

std::string SettleStory(Accounts& accounts, AccountId id, int levelId, int stars) {
    const Rules& rules = accounts.GetRules();
    const Record& level = rules.storyLevels.At(levelId);
    Json::Value value;
    accounts.Update(id, [&](Account& account) {
        Rewards rewards;
        // The lookup adds a missing entry at 0, and `best` refers to it, so counting up also
        // stores the new best. From 1 star to 3 it collects "reward_first2" and "reward_first3".
        // The entry is also what opens the next level, so this must run for won levels only.
        for (int& best = account.storyStars[levelId]; best < stars;) {
            Append(rewards, level.RewardList(std::string("reward_first").append(std::to_string(++best))));
        }
        // Winning again without a new star pays the mode's gold instead; the experience below
        // comes with every win.
        if (rewards.empty()) rewards = GoldForWinning(rules, GameMode::Story);
        rules.AddExp(account, level.Int("exp"));
        // The stars are those of this battle, which can be fewer than the best on record.
        value = Object({{"plot_id", Decimal(levelId)},
                        {"plot_star", Decimal(stars)},
                        {"level", Decimal(account.level)},
                        {"exp", Decimal(account.exp)},
                        {"reward", DescribeRewards(rules.Grant(account, rewards))}});
    });
    return JsonText(Success(value));
}

std::string SettleExpedition(Accounts& accounts, int enemy, bool won, const std::vector<ExpeditionResult>& results) {
    const Rules& rules = accounts.GetRules();
    const Record& record = rules.expeditions.At(enemy);
    const Json::Value rows = SettleEach(accounts, results, [&](Account& account, const ExpeditionResult& result) {
        account.Did(Deed::ExpeditionBattle);
        for (const TankChoice choice : result.tanksUsed) UseTank(account, choice);
        // `CanDrive` refuses these tanks in expeditions for as long as they stay in today's list.
        account.today.damagedTanks.insert(result.tanksLost.begin(), result.tanksLost.end());

        Rewards rewards = won ? GoldForWinning(rules, GameMode::Expedition) : Rewards{};
        // The enemy's own reward needs it to be the next in line. With progress 2, beating enemy 3
        // whose "pre_plot" is 2 moves progress to 3; beating it again pays gold alone. Players in
        // one battle can differ in this.
        if (won && record.Int("pre_plot") == account.today.expeditionProgress) {
            account.today.expeditionProgress = enemy;
            Append(rewards, record.RewardList("reward"));
        }
        return Object({{"tank", ArrayOf(result.tanksUsed, DescribeChoice)},
                       {"reward", DescribeRewards(rules.Grant(account, rewards))}});
    });
    return JsonText(Success(Object({{"win", Decimal(won)}, {"player", rows}})));
}

}  // namespace server
