// The pattern that all overlays follow, and the overlays of the chaos and the team battle.

#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IUI.h"
#include "engine/input/Input.h"
#include "tests/Classes/support/OverlayTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WarOverlayTest = test::OverlayTest;

TEST_F(WarOverlayTest, EveryModeMakesItsControlsAndReportsOnlyAFirstEntry) {
    // Each mode is paired with the reports that belong to a first entry only. The report common to
    // all modes is checked apart, because it comes on every connection.
    const std::pair<eMatchType, Texts> modes[] = {
        {single, {"chaoswar_enter_num 90100", "tank_usetimes_chaoswar 101 Ironside"}},
        {team, {"teamwar_enter_num 90100", "tank_usetimes_teamwar 101 Ironside"}},
        {boss, {"bosswar_enter_num 90100", "tank_usetimes_bosswar 101 Ironside"}},
        {plot, {"plotwar_enter_num 90100"}},
        {expedition, {"expeditionwar_id 90100 0", "expedition_enter_num 90100"}},
    };
    Watch({EVENT_GAME_UI_CREATE_SKILL_BTN, EVENT_UI_TIMEBOARD_START, EVENT_LEAVE_WAR});
    for (const auto& [mode, firstEntry] : modes) {
        for (const int connections : {1, 2}) {
            SCOPED_TRACE(testing::Message() << game::kBattleScenes[mode] << ", connection " << connections);
            oSERVER_GAME_INFO info = Info({kHostSetup}, mode);
            Set(*info.mutable_player(0), dc::player::connect_count, connections);
            Start(info);
            for (const char* control : {"JoyStick", "node_skill1/BtnSkill1", "node_skill3/BtnSkill3", "txt_ping"}) {
                EXPECT_TRUE(FindShown(control)) << control;
            }
            const Texts reports = TakeReports("");
            EXPECT_THAT(reports, testing::Contains("allwar_enter_num 90100"));
            for (const std::string& report : firstEntry) {
                // The comparison yields 1 or 0, so a report has to come exactly once on the first
                // connection and not at all on the second.
                EXPECT_EQ(std::ranges::count(reports, report), connections == 1) << report;
            }

            ASSERT_TRUE(EnterScene("kit_sheet"));
            constexpr int kButton = EVENT_GAME_UI_CREATE_SKILL_BTN;
            // The events are taken after the scene was left, because leaving is what adds the last
            // one. The order matters: the three skill buttons come before the time board starts.
            EXPECT_THAT(TakeEvents(),
                        ElementsAre(kButton, kButton, kButton, EVENT_UI_TIMEBOARD_START, EVENT_LEAVE_WAR));
        }
    }
}

TEST_F(WarOverlayTest, TheBarShowsTheShareOfTheLevelsExperience) {
    oLevelConfig level;
    ASSERT_TRUE(g_config->GetIngameLevelById(1, level));
    Start();
    oSERVER_ATTR_CHANGE_PUSH push = Unchanged(kHostId);
    // Half of what the level needs should fill half of the bar. The cast drops a fraction and the
    // bar takes time to move, hence the wait and the tolerance of 2.
    push.set_exp(static_cast<int>(level.exp_deviation / 2));
    m_server.Send(SERVER_ATTR_CHANGE_PUSH, push);
    Run(3000);
    EXPECT_NEAR(game::g_exp_bar->GetProgress(), 50, 2);
}

TEST_F(WarOverlayTest, TheRankListFollowsTheScoresAndPraisesALeadAfterTheFirstMinute) {
    Start({kHostSetup, {.id = 2, .position = {1400, 1000}}, {.id = 3, .position = {700, 1200}}});
    PushScore(3, 50);
    PushScore(2, 20);
    // The list keeps five rows and leaves the unused ones blank. The host has no score yet and
    // still takes the third place.
    EXPECT_THAT(Column(FindShown("lsv_rank"), "txt_player_name"),
                ElementsAre("Tank 3", "Tank 2", "Tank 90100", "", ""));
    EXPECT_EQ(TextAt("txt_player_rank"), "3");

    PushScore(kHostId, 60);
    EXPECT_THAT(Column(FindShown("lsv_rank"), "txt_score"), ElementsAre("60", "50", "20", "", ""));
    EXPECT_EQ(TextAt("txt_myscore"), "60");
    // The host leads with 60, but the first minute is not over, so no praise is played.
    EXPECT_EQ(TakePlays("chaos_congratulation"), 0);

    Run(61'000);
    // Another player has to pass the host first. Otherwise his 80 would only extend the lead he
    // already has and would not be a new one.
    PushScore(2, 70);
    PushScore(kHostId, 80);
    EXPECT_EQ(TakePlays("chaos_congratulation"), 1);
}

TEST_F(WarOverlayTest, OnlyTheHostsOwnEliteKillIsAnnouncedAndReported) {
    Start({kHostSetup, {.id = 2, .position = {1400, 1000}}});
    // Adding 10 to the killer's id gives each round a guard of its own. The reports are read once
    // after both rounds, so the single entry also shows that the other player's kill reported
    // nothing.
    for (const long long killer : {2LL, kHostId}) {
        PushGuard(Guard(killer + 10, elite, 4));
        PushGuardDeath(killer + 10, killer);
        EXPECT_EQ(FindShown("pnl_my_kill_tip") != nullptr, killer == kHostId);
    }
    EXPECT_THAT(TakeReports("guard"), ElementsAre("chaoswar_elite_guard_deathnum 500"));
}

class TeamOverlayTest : public test::OverlayTest {
protected:
    static constexpr long long kMate = 2;
    static constexpr long long kEnemy = 3;

    // The enemy is given no group and keeps the default, which differs from that of the host and
    // the mate.
    static oSERVER_GAME_INFO Teams() {
        return Info({kHostSetup,
                     {.id = kMate, .position = {700, 700}, .group = kHostGroup},
                     {.id = kEnemy, .position = {1400, 1000}}},
                    team);
    }
};

TEST_F(TeamOverlayTest, TheBoardShowsWhileHeldAndTheTotalsFollowThePlayers) {
    oSERVER_GAME_INFO info = Teams();
    info.set_one_score(100);
    info.set_two_score(7);
    *info.add_player() = Guard(9, tower, 5);
    Start(info);
    EXPECT_EQ(TextAt("txt_red_title"), "Our party");
    EXPECT_EQ(TextAt("txt_blue_title"), "Enemy");

    PushScore(kHostId, 30);
    PushScore(kMate, 20);
    // A score push carries the player's total and not a gain. The mate therefore counts with 15,
    // and the red side has 100 + 30 + 15 = 145. The blue side has 7 + 1 = 8.
    PushScore(kMate, 15);
    PushScore(kEnemy, 1);
    PushDeath(kEnemy, kMate);
    EXPECT_EQ(TextAt("txt_red_score"), "145");
    EXPECT_EQ(TextAt("txt_blue_score"), "8");

    EXPECT_FALSE(FindShown("pnl_data"));
    // The finger stays down while the board is read, since the touchUp below closes it.
    engine::input().touchDown(0, FindShown("btn_check_score")->position());
    EXPECT_EQ(TextAt("pnl_red/txt_score"), "145");
    EXPECT_THAT(Column(FindShown("lsv_rate_red"), "txt_score"), ElementsAre("30", "15"));
    // One entry only: the tower that came with the game info gets no row among the players.
    EXPECT_THAT(Column(FindShown("lsv_rate_blue"), "txt_death"), ElementsAre("1"));
    engine::input().touchUp(0, {});
    EXPECT_FALSE(FindShown("pnl_data"));
}

TEST_F(TeamOverlayTest, TheStandingIsToldFromTheHostsSide) {
    oSERVER_GAME_INFO info = Teams();
    // With the other group as the starting one, the host's side moves from red to blue.
    info.set_start_group_id(kHostGroup + 1);
    Start(info);
    EXPECT_EQ(TextAt("txt_blue_title"), "Our party");
    const auto voices = [this] {
        g_core->PushEvent(EVENT_TWO_AND_FOUR_MINUTE_AFTER_START_WAR);
        return std::pair(TakePlays("team_congratulation"), TakePlays("team_encourage"));
    };
    // A tie is silent. The calls below then hear praise at 10 to 0 and encouragement at 10 to 20.
    EXPECT_EQ(voices(), std::pair(0, 0));
    PushScore(kMate, 10);
    EXPECT_EQ(voices(), std::pair(1, 0));
    PushScore(kEnemy, 20);
    EXPECT_EQ(voices(), std::pair(0, 1));
}

TEST_F(TeamOverlayTest, TheAlertIsAboutTheOwnSideAndPausesTwentySeconds) {
    Start(Teams());
    const auto alerts = [this](long long id) {
        m_server.Send(SERVER_ATTR_CHANGE_PUSH, Unchanged(id));
        return TakePlays("tower_alert");
    };
    EXPECT_EQ(alerts(kEnemy), 0);
    EXPECT_EQ(alerts(kMate), 1);
    Run(19'000);
    // This refused alert must not start the pause anew. The next one comes 20.1 seconds after the
    // one that was heard, but only 1.1 after this.
    EXPECT_EQ(alerts(kMate), 0);
    Run(1100);
    EXPECT_EQ(alerts(kHostId), 1);
}

TEST_F(TeamOverlayTest, OnlyAnEnemyTowerThatTheHostDestroysIsPraised) {
    Start(Teams());
    // The fourth argument puts this tower on the host's side. The two below keep the default group
    // and are enemies.
    PushGuard(Guard(7, tower, 5, kHostGroup));
    PushGuard(Guard(8, tower, 5));
    PushGuard(Guard(9, tower, 5));
    PushGuardDeath(7, kHostId);
    PushGuardDeath(8, kMate);
    // Neither destroying a tower of the own side nor the mate's success is reported. Checking here
    // keeps both apart from the kill that counts.
    EXPECT_THAT(TakeReports("tower"), IsEmpty());
    PushGuardDeath(9, kHostId);
    EXPECT_EQ(TakePlays("tower_congratulation"), 1);
    EXPECT_THAT(TakeReports("tower"),
                ElementsAre("tank_destory_tower_num_teamwar_finish 500", "tank_destory_tower_num_teamwar_finish 101"));
}

}  // namespace
