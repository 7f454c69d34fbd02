/*
 * Plays the boss, story and expedition modes over several starts of the game, to show what
 * survives a restart and what a new day resets. Each ModeFlow::Start runs one play function in a
 * child process on the folder m_data, so what one start leaves for the next passes through files
 * and not through variables. The starts within a test therefore depend on their order. The free
 * functions are the plays and their shared steps, and their expectations reach the parent through
 * the child's exit code.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IGameData.h"
#include "server/accounts/Accounts.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Pilot.h"
#include "tests/drive/Sight.h"

namespace {

using namespace std::chrono_literals;
using drive::Driver;
using drive::FindInSight;
using drive::IsBattleOver;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

/// A veteran who starts the game and its server several times on the same files.
class ModeFlow : public testing::Test {
protected:
    /// One start, in a process of its own. `play` begins in the lobby.
    void Start(void (*play)(Driver& player), std::chrono::hours later = {}, std::optional<int> battleSeconds = {}) {
        // Runs in the child alone. Play is a plain function pointer and cannot capture anything
        // from the test.
        const auto start = [&] {
            drive::GameRun run(
                {.data = m_data.Path(),
                 .later = later,
                 .server = {.preset = server::Preset::Veteran, .battleSeconds = battleSeconds, .seed = 3}});
            drive::LogIn(run.Player());
            play(run.Player());
            EXPECT_THAT(run.FailedChecks(), IsEmpty());
            // Turns failed expectations into exit code 1, and ends the child here so that it does
            // not run on into the rest of the test.
            std::_Exit(HasFailure());
        };
        // A later start builds on the files of the one before, so after a failure it would have
        // nothing sound to check.
        if (HasFailure()) return;
        EXPECT_EXIT(start(), testing::ExitedWithCode(0), "");
    }

    /// Makes the account and books the level of the tutorial, which has a flow of its own, as won.
    void PassTheTutorial() {
        // Logging in is enough to make the account, and the child has ended before its files are
        // opened here.
        Start([](Driver&) {});
        server::Accounts accounts({.resources = test::BuildDir() / "res", .data = m_data.Path() / "server"});
        server::AccountId player = 0;
        accounts.ForEach([&player](const server::Account& account) {
            if (account.name == "Ironside") player = account.id;
        });
        // This ASSERT leaves just this function, but the caller's next Start sees the failure and
        // does nothing.
        ASSERT_TRUE(accounts.Update(player, [](server::Account& account) { account.storyStars[101] = 3; }));
    }

    test::TempDir m_data;
};

// Works for modes whose button and scene share the name: "boss" taps btn_boss and expects the
// scene "boss".
void Open(Driver& player, const std::string& mode) {
    player.Tap("btn_" + mode);
    player.Scene(mode);
}

void Fight(Driver& player) {
    drive::Pilot(player).FightUntil("the end of the battle", IsBattleOver);
}

std::string WordsAt(std::string_view path) {
    const engine::Node* node = FindInSight(path);
    return node ? drive::WordsOf(*node) : "";
}

void FightTheBoss(Driver& player) {
    const int gold = g_gamedata->GetAccountInfo().gold;
    Open(player, "boss");
    player.See("5/5");
    player.Tap("btn_start");
    drive::GoToBattle(player, "bosswar");
    Fight(player);
    player.Tap("btn_continue_to_enddata");
    EXPECT_THAT(WordsAt("txt_boss_hp_value"), testing::EndsWith("%"));
    player.Tap("btn_continue_on_bossover");
    player.See("Coins");
    drive::PassResults(player, "main");
    EXPECT_GT(g_gamedata->GetAccountInfo().gold, gold);
}

// The first start limits the battle to 75 seconds. The second, an hour later, must read 4/5 from
// the kept files, one less than the 5/5 seen before the fight.
TEST_F(ModeFlow, ABossBattlePaysAndUsesUpOneOfTheDay) {
    Start(FightTheBoss, 0h, 75);
    Start(
        [](Driver& player) {
            Open(player, "boss");
            player.See("4/5");
        },
        1h);
}

void StartLevel(Driver& player, int number) {
    player.Tap("pnl_plot/btn_start@" + std::to_string(number));
    player.Tap("pnl_plot_box/btn_start");
    drive::GoToBattle(player, "plotwar");
}

// The first level was booked with three stars, so a fourth star shows that the second level has
// been won. The caption "Unlocked" belongs to a level that is not open yet: the third bears it
// before the win and "Challenge" after.
void ExpectTwoLevelsWon() {
    EXPECT_TRUE(FindInSight("lsv_star/pnl_star@4"));
    EXPECT_EQ(WordsAt("btn_start/txt@3"), "Challenge");
    EXPECT_EQ(WordsAt("btn_start/txt@4"), "Unlocked");
}

void WinALevelAndOpenAChest(Driver& player) {
    Open(player, "plot");
    EXPECT_EQ(WordsAt("btn_start/txt@3"), "Unlocked");
    StartLevel(player, 2);
    Fight(player);
    drive::PassResults(player, "plot");
    ExpectTwoLevelsWon();

    // Read after the battle has paid, so that the difference is the chest's 500 alone: 20000 would
    // become 20500.
    const int gold = g_gamedata->GetAccountInfo().gold;
    player.Tap("btn_box");
    player.Tap("btn_continue");
    EXPECT_TRUE(FindInSight("img_received"));
    EXPECT_EQ(WordsAt("pnl_money/txt_gold"), std::to_string(gold + 500));
}

void QuitAndLoseTheNext(Driver& player) {
    Open(player, "plot");
    EXPECT_TRUE(FindInSight("img_received"));
    StartLevel(player, 3);
    player.Tap("btn_quit");
    player.Tap("btn_yes");
    player.Scene("plot");

    // Starting the same level again shows that quitting has left it open. Neither quitting nor
    // defeat may change what the win in the earlier start unlocked.
    StartLevel(player, 3);
    drive::Pilot(player).SeekDeathUntil("the defeat", IsBattleOver);
    drive::PassResults(player, "plot");
    ExpectTwoLevelsWon();
}

TEST_F(ModeFlow, OnlyAWinMovesTheStoryOn) {
    PassTheTutorial();
    Start(WinALevelAndOpenAChest);
    Start(QuitAndLoseTheNext, 1h);
}

// The enemy's name is found beside the start button, through their common parent.
std::string NextEnemy() {
    const engine::Node* start = FindInSight("pnl_bias/btn_start");
    return start ? drive::WordsOf(*start->parent()->find("txt_conquer_id")) : "";
}

void LoseATank(Driver& player) {
    player.Tap("btn_start");
    drive::GoToBattle(player, "expeditionwar");
    // Fights to lose, until the button for giving up shows that the tank is gone while the battle
    // still waits for a choice.
    drive::Pilot(player).SeekDeathUntil("the choice of another tank",
                                        [] { return FindInSight("btn_give_up") != nullptr; });
}

void WinInATankBoughtOnTheField(Driver& player) {
    Open(player, "expedition");
    LoseATank(player);
    // The first tank for sale stands behind the two that he still holds, and between them once it is his.
    player.Tap("btn_board@3");
    player.See("to unlock the tank");
    player.Tap("btn_yes");
    player.See("Success in purchasing the tank");
    player.Tap("btn_yes");
    // Noted while the new tank is the selected one, to recognise it on the field after the
    // rebirth.
    const int bought = g_gamedata->GetSelectedTankInfo().tank_id;
    player.Tap("btn_board@2");
    player.Tap("btn_reborn");
    player.Until("the new tank", [bought] { return game::Host()->GetAttrInt(dc::player::use_tank_id) == bought; });
    Fight(player);
    drive::PassResults(player, "expedition");
    EXPECT_EQ(NextEnemy(), "Expedition2");
}

void GiveUpTheNext(Driver& player) {
    Open(player, "expedition");
    EXPECT_EQ(NextEnemy(), "Expedition2");
    // Exactly one damaged tank, number 101, has outlasted the restart. The loss below adds a
    // second, while giving up leaves the next enemy as it was.
    EXPECT_THAT(g_gamedata->GetAccountTanks().damaged_tanks, ElementsAre(Key(101)));
    LoseATank(player);
    player.Tap("btn_give_up");
    player.Tap("btn_yes");
    drive::PassResults(player, "expedition");
    EXPECT_EQ(NextEnemy(), "Expedition2");
    EXPECT_THAT(g_gamedata->GetAccountTanks().damaged_tanks, SizeIs(2));
}

// The second start finds the progress of the first. The last one, a day later, finds the first
// enemy again and no damaged tanks.
TEST_F(ModeFlow, TheExpeditionOutlastsARestartButNotTheDay) {
    Start(WinInATankBoughtOnTheField);
    Start(GiveUpTheNext, 1h);
    Start(
        [](Driver& player) {
            Open(player, "expedition");
            EXPECT_EQ(NextEnemy(), "Expedition1");
            EXPECT_THAT(g_gamedata->GetAccountTanks().damaged_tanks, IsEmpty());
        },
        24h);
}

}  // namespace
