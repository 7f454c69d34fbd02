/*
 * Decides whether an account may enter a mode and what its tank brings along. Admission answers
 * with the first obstacle it meets, taking the opening hours from the machine's clock and the boss
 * battles from today's counters. It looks at neither tank nor loadout, so those are asked for
 * separately. Nothing here changes the account.
 */
#include "server/accounts/Battles.h"
#include "server/accounts/Calendar.h"

namespace server {
namespace {

constexpr int kSkinAddsHitPoints = 0;

// Each field multiplies what came before by 60, so "09:30:00" runs through 9 and 570 to 34200. The
// result is in seconds only when hours, minutes and seconds are all given.
int SecondOfDay(std::string_view time) {
    int seconds = 0;
    for (const std::string_view field : Split(time, ":")) seconds = seconds * 60 + ParseInts(field).at(0);
    return seconds;
}

bool HasReached(const Rules& rules, const Account& account, GameMode mode, int levelId) {
    if (mode == GameMode::Expedition) {
        const Record* enemy = rules.expeditions.Find(levelId);
        // Equality admits just the enemy that follows today's progress, so one already beaten
        // today is refused.
        return enemy && enemy->Int("pre_plot") == account.today.expeditionProgress;
    }
    if (mode == GameMode::Story) {
        const Record* level = rules.storyLevels.Find(levelId);
        // A level without a predecessor has -1 here. A level stays open once its predecessor has
        // an entry, so it can be played again.
        return level && (level->Int("pre_plot") == -1 || account.storyStars.contains(level->Int("pre_plot")));
    }
    return true;
}

}  // namespace

Admission Admit(const Rules& rules, const Account& account, GameMode mode, int levelId) {
    const Record& record = rules.Mode(mode);
    if (account.level < record.Int("open_level")) return Admission::LevelTooLow;
    if (!HoursOf(record).isOpen) return Admission::Closed;
    const int allowed = record.Int("battle_count");
    // A negative "battle_count" sets no limit, and modes other than the boss are not counted.
    if (mode == GameMode::Boss && allowed >= 0 && CountOf(account.today.deeds, Deed::BossBattle) >= allowed) {
        return Admission::NoBattlesLeft;
    }
    return HasReached(rules, account, mode, levelId) ? Admission::Granted : Admission::LevelNotReached;
}

OpeningHours HoursOf(const Record& mode) {
    // Adding a day before the remainder carries hours past midnight: from 22:00:00 to 02:00:00 is
    // 7200 - 79200 + 86400 = 14400 seconds.
    const auto between = [](int from, int to) { return (to - from + kSecondsPerDay) % kSecondsPerDay; };
    const int opens = SecondOfDay(mode.Text("open_time"));
    // The closing time is the last second that is open.
    const int length = between(opens, SecondOfDay(mode.Text("close_time"))) + 1;
    const int sinceOpening = between(opens, Moment::Now().secondOfDay);
    const bool isOpen = sinceOpening < length;
    // The countdown follows the hours alone, even when "is_open" keeps the mode shut. Open from
    // 10:00:00 to 11:59:59, the length is 7200: at 10:30:00 it gives 5400, at 12:30:00 it gives
    // 86400 - 9000 = 77400.
    return {.isOpen = isOpen && mode.Int("is_open"),
            .secondsToChange = (isOpen ? length : kSecondsPerDay) - sinceOpening};
}

bool CanDrive(const Account& account, int tank, GameMode mode) {
    return account.tanks.contains(tank) && !(mode == GameMode::Expedition && account.today.damagedTanks.contains(tank));
}

Loadout LoadoutOf(const Rules& rules, const Account& account, TankChoice choice, int plan) {
    const bool mayWear =
        account.skins.contains(choice.skin) && rules.skins.At(choice.skin).Int("tank_id") == choice.tank;
    Loadout loadout{.skin = mayWear ? choice.skin : rules.roles.At(choice.tank).Int("skin_default")};

    if (const std::vector<int> bonus = rules.skins.At(loadout.skin).Ints("value"); bonus.size() == 2) {
        loadout.bonuses.push_back({.effect = bonus[0] == kSkinAddsHitPoints ? Bonus::kHitPoints : Bonus::kAttack,
                                   .value = static_cast<float>(bonus[1])});
    }
    if (!account.plans.contains(plan)) return loadout;
    for (const auto& [slot, chipId] : account.plans.at(plan)) {
        const Record& chip = rules.chips.At(chipId);
        // The period counts from 0 and stages from 1, hence the added 1.
        loadout.bonuses.push_back({.effect = chip.Int("effect_type"),
                                   .value = chip.Float("value"),
                                   .isShare = chip.Int("value_type") != 0,
                                   .fromStage = rules.slots.At(slot).Int("period") + 1});
    }
    return loadout;
}

}  // namespace server
