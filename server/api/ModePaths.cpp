/*
 * Tells the game when its modes open and how far the player has come in the boss battle, the
 * expedition and the story, and opens the story's chests. Only OpenChest changes the account.
 * Stars are stored by level, so both Story and OpenChest get a chapter's total from
 * StarsByChapter.
 */
#include "server/accounts/Battles.h"
#include "server/api/Call.h"

namespace server::api {
namespace {

Json::Value OpeningLevels(const Call& call, const Account&) {
    return ArrayOf(call.rules.modes, [](const Record& mode) {
        return Object({{"match_type", mode.Text("match_type")}, {"open_level", mode.Text("open_level")}});
    });
}

Json::Value BossHours(const Call& call, const Account& account) {
    const Record& mode = call.rules.Mode(GameMode::Boss);
    const OpeningHours hours = HoursOf(mode);
    return Object({{"is_open", hours.isOpen},
                   {"remain", Decimal(hours.secondsToChange)},
                   {"max_times", mode.Text("battle_count")},
                   {"use_times", Decimal(CountOf(account.today.deeds, Deed::BossBattle))}});
}

Json::Value Expedition(const Call& call, const Account& account) {
    const auto describeLeader = [&call](const Record& enemy) {
        // The first enemy stands for the whole expedition. An empty list would make `at` throw, so
        // each expedition needs at least one.
        const Record& leader = call.rules.guards.At(enemy.Ints("enemies").at(0));
        return Object({{"tank_id", leader.Text("tank_id")}, {"name", leader.Text("guard_name")}});
    };
    return Object({{"expedition_boss", ArrayOf(call.rules.expeditions, describeLeader)},
                   {"expedition_res", Object({{"complete_id", Decimal(account.today.expeditionProgress)},
                                              {"tank_id", ArrayOf(account.today.damagedTanks, Decimal)}})}});
}

std::map<int, int> StarsByChapter(const Call& call, const Account& account) {
    std::map<int, int> stars;
    // Walks the levels of the rules instead of those played, so a chapter is listed even before
    // its first star. Levels with 3 and 2 stars give their chapter 5.
    for (const Record& level : call.rules.storyLevels) {
        stars[level.Int("chapter")] += CountOf(account.storyStars, level.Int("id"));
    }
    return stars;
}

Json::Value Story(const Call& call, const Account& account) {
    const auto describeLevel = [](const auto& level) {
        return Object({{"plot_id", Decimal(level.first)}, {"star", Decimal(level.second)}});
    };
    const auto describeChapter = [&](const auto& chapter) {
        Json::Value opened = Json::arrayValue;
        // Opened chests are kept in one set for the whole story, so each chapter picks out its
        // own.
        for (const int chest : account.openedChests) {
            if (call.rules.chests.At(chest).Int("chapter") == chapter.first) opened.append(Decimal(chest));
        }
        return Object(
            {{"chapter_id", Decimal(chapter.first)}, {"star", Decimal(chapter.second)}, {"complete_list", opened}});
    };
    return Object({{"plot_info", ArrayOf(account.storyStars, describeLevel)},
                   {"chapter_info", ArrayOf(StarsByChapter(call, account), describeChapter)}});
}

Json::Value OpenChest(const Call& call, Account& account) {
    const Record& chest = call.RecordOf(call.rules.chests, "id");
    // Stars are compared, not spent: with 15 stars, chests asking for 5, 10 and 15 can all be
    // opened. A chapter without levels counts as 0.
    Require(StarsByChapter(call, account)[chest.Int("chapter")] >= chest.Int("star_count"), Refusal::TaskNotDue);
    // Marks the chest only after the stars have sufficed, and refuses one that is open already.
    Require(account.openedChests.insert(chest.Int("id")).second, Refusal::TaskNotDue);
    return Object({{"id", chest.Text("id")}, {"reward", call.Grant(account, chest.RewardList("reward"))}});
}

}  // namespace

Paths ModePaths() {
    return {{"res/get_gamematch", OpeningLevels},
            {"battle/get_boss_time", BossHours},
            {"battle/get_expedition_info", Expedition},
            {"battle/get_plot", Story},
            {"task/get_plot_reward", OpenChest}};
}

}  // namespace server::api
