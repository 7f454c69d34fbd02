/*
 * Applies the changes that requests make to accounts alike: paying rewards, raising levels, moving
 * through ranks and starting a new day or season. The tables are loaded by the constructor and
 * only read afterwards, so the one state that changes here is the random generator behind chip
 * packs, which a mutex guards. Everything else works on the account or standing passed in. Grant
 * returns what was really received, since a trial can turn into gold and a pack into chips.
 */
#include "server/accounts/Rules.h"

#include <algorithm>

#include "server/accounts/Calendar.h"

namespace server {
namespace {

constexpr int kLongestTrial = 10;
constexpr int kGoldPerSurplusBattle = 20;
constexpr int kMostMoney = 99'999'999;
constexpr int kUnlocksSlot = 1;

// Whatever goes beyond kMostMoney is lost. The sum is formed before the cap, so balance and amount
// together must fit an int.
void AddMoney(int& balance, int amount) {
    balance = std::min(balance + amount, kMostMoney);
}

// Fills a trial up to kLongestTrial battles and pays gold for the rest. With 8 held and 5 granted,
// room is 2 and surplus 3: the holding becomes 10 and 60 gold is paid. An owned thing has no room,
// so its whole trial turns into gold.
Granted GrantTrial(Account& account, Holdings& holdings, const Reward& trial) {
    const bool owned = Owns(holdings, trial.id);
    const int room = owned ? 0 : kLongestTrial - CountOf(holdings, trial.id);
    const int surplus = std::max(trial.count - room, 0);
    if (trial.count > surplus) holdings[trial.id] += trial.count - surplus;
    AddMoney(account.gold, surplus * kGoldPerSurplusBattle);
    return {.reward = trial, .surplus = owned ? -1 : surplus, .surplusGold = surplus * kGoldPerSurplusBattle};
}

}  // namespace

Rules::Rules(const Options& options)
    : levels(options.resources, "account", "account_level"),
      ranks(options.resources, "rank", "rank_id"),
      modes(options.resources, "gamematch", "match_type"),
      roles(options.resources, "role", "tank_id"),
      skins(options.resources, "skin", "skin_id"),
      headBoards(options.resources, "head_board"),
      shop(options.resources, "shop", "goods_id"),
      chips(options.resources, "chip", "chip_id"),
      chipPacks(options.resources, "random_chip", "chip_id"),
      slots(options.resources, "slot", "slot_id"),
      tasks(options.resources, "task", "task_id"),
      livenessSteps(options.resources, "active", "task_id"),
      signInDays(options.resources, "sign"),
      rookieGifts(options.resources, "rookie_reward", "task_id"),
      names(options.resources, "player_name"),
      storyLevels(options.resources, "plot"),
      chests(options.resources, "chapter"),
      expeditions(options.resources, "expedition"),
      guards(options.resources, "guard", "guard_id"),
      bosses(options.resources, "boss_mode", "map"),
      m_chance(options.seed ? *options.seed : std::random_device()()) {}

// Cases that break share the push at the end of the loop. Those that continue have added their own
// entries and would be reported twice if they broke instead.
std::vector<Granted> Rules::Grant(Account& account, const Rewards& rewards) const {
    std::vector<Granted> granted;
    const auto grantChips = [&](int id, int chip, int count) {
        account.chips[chip] += count;
        granted.push_back({.reward = {Goods::Chip, id, count}, .chip = chip});
    };
    for (const Reward& reward : rewards) {
        switch (reward.kind) {
            case Goods::Gold: AddMoney(account.gold, reward.count); break;
            case Goods::Diamonds: AddMoney(account.diamonds, reward.count); break;
            case Goods::Skin: account.skins[reward.id] = kForGood; break;
            case Goods::HeadBoard: account.headBoards.insert(reward.id); break;
            case Goods::Tank:
                account.tanks[reward.id] = kForGood;
                account.skins[roles.At(reward.id).Int("skin_default")] = kForGood;
                break;
            case Goods::TankTrial: granted.push_back(GrantTrial(account, account.tanks, reward)); continue;
            case Goods::SkinTrial: granted.push_back(GrantTrial(account, account.skins, reward)); continue;
            case Goods::Chip:
                if (const Record* pack = chipPacks.Find(reward.id)) {
                    // Each draw may give another chip, so a pack granted 3 times yields three
                    // entries with a count of 1.
                    for (int drawn = 0; drawn < reward.count; ++drawn) grantChips(reward.id, DrawChip(*pack), 1);
                } else {
                    grantChips(reward.id, reward.id, reward.count);
                }
                continue;
        }
        granted.push_back({reward});
    }
    return granted;
}

// A chip listed twice in the pack is twice as likely. An empty list ends in the std::out_of_range
// of at().
int Rules::DrawChip(const Record& pack) const {
    const std::vector<int> choices = pack.Ints("chip_list");
    // Drawing advances m_chance even though the method is const, so concurrent grants must take
    // turns.
    const std::lock_guard lock(m_chanceMutex);
    return choices.at(std::uniform_int_distribution<size_t>(0, choices.size() - 1)(m_chance));
}

void Rules::AddExp(Account& account, int exp) const {
    account.exp += exp;
    // Each level's price is taken off before the next is looked at. If the next two levels cost
    // 100 and 250, then 400 exp raises the level twice and leaves 50.
    while (const Record* next = levels.Find(account.level + 1)) {
        if (account.exp < next->Int("exp_deviation")) return;
        account.exp -= next->Int("exp_deviation");
        ++account.level;
        if (next->Int("unlock_type") == kUnlocksSlot) account.slots.insert(next->Int("unlock_param"));
    }
    // At the highest level the bar fills once more, and stays full.
    account.exp = std::min(account.exp, levels.At(account.level).Int("exp_deviation"));
}

void Rules::AddStars(Standing& standing, int stars) const {
    // Reads the rank anew at each call, so the order of the steps below matters: going up pays the
    // old rank's stars before moving, going down moves first and then borrows the lower rank's
    // stars.
    const auto starCount = [&] { return ranks.At(standing.rank).Int("star_count"); };
    standing.stars += stars;
    while (standing.stars >= starCount() && ranks.Find(standing.rank + 1)) {
        standing.stars -= starCount();
        ++standing.rank;
    }
    while (standing.stars < 0 && ranks.Find(standing.rank - 1)) {
        --standing.rank;
        standing.stars += starCount();
    }
    // Only the lowest rank can still be below zero here. At the highest rank stars pile up without
    // limit.
    standing.stars = std::max(standing.stars, 0);
}

void Rules::CatchUp(Account& account) const {
    const Moment now = Moment::Now();
    if (account.today.day < now.day) account.today = {.day = now.day};
    if (account.season.month >= now.month) return;
    // A nameless account has no season to close, so only its month moves on. Otherwise the old
    // standing is filed once, however many months have passed, and its rank decides where the new
    // one begins.
    if (!account.name.empty()) {
        account.endedSeasons.push_back(account.standing);
        account.standing = {.rank = ranks.At(account.standing.rank).Int("init_rank")};
    }
    account.season = {.month = now.month};
}

}  // namespace server
