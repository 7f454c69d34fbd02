/*
 * Plays a chaos battle and a team battle to their ends through the lobby's own buttons, each on a
 * practice server set up for that test. Boot starts the game and puts a pilot on its player; the
 * tests then leave the taps to the player and the fighting to the pilot. Account figures read
 * before a battle are compared with those after it, and TearDown expects the run to have no failed
 * checks.
 */
#include <gmock/gmock.h>

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IGameData.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Pilot.h"
#include "tests/drive/Sight.h"

namespace {

using namespace std::chrono_literals;
using drive::FindInSight;
using drive::IsBattleOver;

/// Whole ranked battles against the practice server, from the boot back to the lobby.
class BattleFlow : public testing::Test {
protected:
    void TearDown() override {
        if (m_run) {
            EXPECT_THAT(m_run->FailedChecks(), testing::IsEmpty());
        }
    }

    drive::Driver& Boot(server::Preset preset, int battleSeconds) {
        drive::RunOptions options;
        options.server = {.preset = preset, .battleSeconds = battleSeconds, .seed = 3};
        m_pilot.emplace(m_run.emplace(options).Player());
        return m_run->Player();
    }

    std::optional<drive::GameRun> m_run;
    // Declared after the run so that it is destroyed first, as it was built on the run's player.
    std::optional<drive::Pilot> m_pilot;
};

TEST_F(BattleFlow, ANewPlayerFightsDiesAndIsPaidInAChaosBattle) {
    drive::Driver& player = Boot(server::Preset::Fresh, 120);
    drive::LogIn(player);
    const int gold = g_gamedata->GetAccountInfo().gold;
    player.Tap("btn_alone_war");
    drive::GoToBattle(player, "chaoswar");

    // The null test comes first, so a moment without a host counts as no score yet.
    const auto hostHas = [](const dc::layout& count) {
        return [&count] { return game::Host() && game::Host()->GetAttrInt64(count) > 0; };
    };
    m_pilot->Press(engine::Key::Space);
    m_pilot->FightUntil("a first score", hostHas(dc::player::score));
    // The battle may run out before the tank dies, so the wait ends on either and the assertion
    // below tells them apart.
    m_pilot->SeekDeathUntil("the revive panel", [] { return FindInSight("btn_reborn") || IsBattleOver(); });
    ASSERT_FALSE(IsBattleOver());
    player.Limit(20s);
    player.Until("a new life", [] { return game::Host()->GetAttrFloat(dc::player::cur_hp) > 0; });
    m_pilot->FightUntil("the end of the battle", IsBattleOver);

    drive::PassResults(player, "main");
    drive::SettleLobby(player);
    EXPECT_GT(g_gamedata->GetAccountInfo().gold, gold);
    player.See(std::to_string(g_gamedata->GetAccountInfo().gold));
}

TEST_F(BattleFlow, ATeamBattleEndsInTheLobby) {
    drive::Driver& player = Boot(server::Preset::Veteran, 30);
    drive::LogIn(player);
    const int battles = g_gamedata->GetAccountDetail().his_total_game_nums;
    player.Tap("btn_team_war");
    drive::GoToBattle(player, "teamwar");
    m_pilot->FightUntil("the end of the battle", IsBattleOver);
    drive::PassResults(player, "main");
    EXPECT_EQ(g_gamedata->GetAccountDetail().his_total_game_nums, battles + 1);
}

}  // namespace
