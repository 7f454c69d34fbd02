/*
 * Follows the dots that mark activities through two starts of the game on one data folder. The
 * first start is a separate tank-drive process that opens the third activity; the second runs
 * inside the test and logs in to what the first left behind. There the remaining dots go one by
 * one, by looking at an activity or by taking its reward, and img_activity_tip_dot must go with
 * the last of them.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "Module/Interface/IGameData.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Sight.h"

namespace {

using drive::FindInSight;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> ActivitiesWithADot() {
    std::vector<std::string> titles;
    for (const engine::Node* row : FindInSight("lsv_acticity_list")->children()) {
        if (!row->find("btn_activity_item/img_activity_item_dot")->isVisible()) continue;
        titles.push_back(drive::WordsOf(*row->find("btn_activity_item/txt_activity_title")));
    }
    return titles;
}

TEST(ActivityFlow, DotsOutlastARestartUntilTheActivityIsSeenOrItsRewardTaken) {
    const test::TempDir data;
    data.Write("first_start.drive", R"(
        login Marlin
        tap btn_activity
        tap btn_activity_item@3
        see every top-up is free
    )");
    const std::string folder = data.Path().string();
    const std::string firstStart = "'" + (test::BuildDir() / "bin/tank-drive").string() +
                                   "' --preset veteran --data '" + folder + "' '" + folder + "/first_start.drive'";
    ASSERT_EQ(std::system(firstStart.c_str()), 0);

    drive::GameRun run({.data = folder});
    drive::Driver& player = run.Player();
    drive::LogIn(player);
    player.Tap("btn_activity");
    EXPECT_THAT(ActivitiesWithADot(), ElementsAre("Call to Arms", "Supply Run"));
    // Both activities are looked at, but only Supply Run loses its dot by that; the other keeps it
    // until the reward is taken.
    player.Tap("btn_activity_item@2");
    player.Tap("btn_activity_item@1");
    EXPECT_THAT(ActivitiesWithADot(), ElementsAre("Call to Arms")) << "its reward still waits";
    EXPECT_TRUE(FindInSight("img_activity_tip_dot"));

    // Read before the reward is taken, since the label is later compared with this sum plus 500.
    const int gold = g_gamedata->GetAccountInfo().gold;
    player.See("Fight chaos battles (3/3)");
    player.Tap("btn_task_reward");
    player.Tap("btn_continue");
    player.See("Finished");
    EXPECT_EQ(drive::WordsOf(*FindInSight("txt_gold")), std::to_string(gold + 500));
    EXPECT_THAT(ActivitiesWithADot(), IsEmpty());
    EXPECT_FALSE(FindInSight("img_activity_tip_dot"));

    // Going to another activity and back shows whether the reward already taken is offered again.
    player.Tap("btn_activity_item@2");
    player.Tap("btn_activity_item@1");
    EXPECT_FALSE(FindInSight("btn_task_reward"));
    player.Tap("pnl_task_item/btn_task");
    player.Scene("invite");
    player.Tap("btn_back");
    player.Scene("main");
    EXPECT_FALSE(FindInSight("img_activity_tip_dot"));
    EXPECT_FALSE(FindInSight("pnl_activity")) << "it pops up once for each login";
    EXPECT_THAT(run.FailedChecks(), IsEmpty());
}

}  // namespace
