/*
 * Plays the modes from their start to the settlement, or to the moment the player leaves.
 * WinByForce and Die stand in for the fighting, and both let time pass after a kill so that the
 * mode can react. Choose, AskForRule and Say send what a player's client would, while OwnRow and
 * Account read the outcome from the settlement and from the stored account.
 */
#include "server/battle/world/Harm.h"
#include "server/battle/world/Vitals.h"
#include "tests/server/battle/Battlefield.h"

namespace test {
namespace {

using namespace server::battle;

class ModesTest : public Battlefield {
protected:
    /// Destroys guards as they come, until the battle ends. Answers the most that were there at once.
    size_t WinByForce() {
        size_t most = 0;
        // Thirty rounds are the limit, so a battle that does not end shows up as a failure in
        // Settled instead of hanging the test. Guards answers a new list each time, so the kills
        // do not disturb the loop.
        for (int seconds = 0; seconds < 30 && !m_battle->IsOver(); ++seconds) {
            most = std::max(most, Guards().size());
            for (Unit* const guard : Guards()) Kill(*guard, Me());
            Pass(kSecondMs);
        }
        return most;
    }

    void Die() {
        // Needs a living guard to be the killer, as the front of an empty vector is undefined.
        Kill(Me(), *Guards().front());
        Pass(kStepMs);
    }

    void Choose(eReviveType choice, int tank = 0) {
        oCLIENT_EXPEDITION_REVIVE_REQ request;
        request.set_revive_type(choice);
        request.set_tank_id(tank);
        Say(CLIENT_EXPEDITION_REVIVE_REQ, request);
    }

    void AskForRule(int id) {
        oCLIENT_TEACH_REFRESH_RULE_REQ request;
        request.set_refresh_id(id);
        Say(CLIENT_TEACH_REFRESH_RULE_REQ, request);
    }

    Json::Value OwnRow(const Json::Value& rows) const {
        for (const Json::Value& row : rows)
            if (row["account"] == std::to_string(m_me)) return row;
        return {};
    }

    server::Account Account() const { return m_accounts.Find(m_me).value(); }
};

TEST_F(ModesTest, APlayerComesBackOnRequestOrAfterFiveSeconds) {
    Start({.mode = single});
    Die();
    Say(CLIENT_REVIVE_REQ, oCLIENT_REVIVE_REQ());
    EXPECT_FALSE(Me().IsAlive()) << "before the button shows";
    Pass(2000);
    Say(CLIENT_REVIVE_REQ, oCLIENT_REVIVE_REQ());
    EXPECT_EQ(Me().hp, Me().MaxHp());
    EXPECT_TRUE(Me().Has(invulnerable));

    Die();
    // 4900 ms and then 200 more close in on the five seconds from both sides.
    Pass(4900);
    EXPECT_FALSE(Me().IsAlive());
    Pass(200);
    EXPECT_TRUE(Me().IsAlive());
}

TEST_F(ModesTest, TheTeamWithTheHigherSumWins) {
    for (const auto& [own, other, place] : {std::tuple(50, 40, "999"), {40, 40, "1000"}, {30, 40, "1001"}}) {
        // With no seconds to play, the battle is settled by the pass below. One member of each
        // team is given points, and the place follows the sums: 50 to 40 gives 999, a tie 1000,
        // and 30 to 40 gives 1001.
        Start({.mode = team, .seconds = 0});
        EXPECT_EQ(std::ranges::count(World().players, Me().group, &Unit::group), 4);
        EXPECT_EQ(std::ranges::count(Guards(), Me().group, &Unit::group), 3) << "towers";
        Award(World(), *World().players[1], 0, own);
        Award(World(), *World().players.back(), 0, other);
        Pass(kSecondMs);
        EXPECT_EQ(OwnRow(Settled())["rank_num"], place);
    }
}

TEST_F(ModesTest, TheBossIsAnnouncedAndItsDamageRanked) {
    Start({.mode = boss});
    Pass(4000);
    EXPECT_EQ(m_viewer.Count(SERVER_WARNING_PUSH), 1U);
    Pass(1000);
    // Guards keeps the order of the units, so the boss, who came last, is at the back.
    Unit& colossus = *Guards().back();
    ASSERT_EQ(colossus.Type(), elite_boss);

    Wound(World(), colossus, 20'000, m_me);
    Pass(kSecondMs);
    const oSERVER_KPI_PUSH ranking = m_viewer.Take<oSERVER_KPI_PUSH>(SERVER_KPI_PUSH).back();
    ASSERT_EQ(ranking.kpi_list_size(), 4);
    EXPECT_EQ(std::pair(ranking.kpi_list(0).account(), ranking.kpi_list(0).kpi()),
              std::pair(m_me, std::int64_t{20'000}));

    WinByForce();
    const Json::Value row = OwnRow(Settled());
    EXPECT_EQ(row["percent"], "0");
    EXPECT_FALSE(row["reward"].empty());
}

TEST_F(ModesTest, TheBossBattleEndsWhenAllLivesAreLost) {
    Start({.mode = boss});
    Pass(5000);
    const Unit& colossus = *Guards().back();
    for (int life = 0; life < 3; ++life) {
        ASSERT_FALSE(m_battle->IsOver());
        for (Unit* const unit : World().players) Kill(*unit, colossus);
        // A little more than the five seconds brings the players back, so that they can lose the
        // next life.
        Pass(5100);
    }
    EXPECT_EQ(OwnRow(Settled())["percent"], "100");
}

TEST_F(ModesTest, AStoryLevelGivesAStarForEachLifeKept) {
    Start({.mode = plot, .levelId = 104});
    EXPECT_EQ(std::ranges::count_if(Guards(), [](const Unit* unit) { return unit->guard->id != 1; }), 4);
    Die();
    Pass(5000);
    WinByForce();
    // Three lives less the one lost leave two stars.
    EXPECT_EQ(Settled()["plot_star"], "2");
    EXPECT_EQ(Account().storyStars.at(104), 2);
}

TEST_F(ModesTest, AStoryLevelIsLostOrLeft) {
    Start({.mode = plot, .levelId = 104});
    for (int life = 0; life < 3; ++life) {
        Die();
        Pass(5000);
    }
    Settled(ERROR_PLOT_FAILED);

    Start({.mode = plot, .levelId = 104, .seconds = 3});
    Pass(3000);
    Settled(ERROR_PLOT_FAILED);

    Start({.mode = plot, .levelId = 104});
    Say(CLIENT_LEAVE_PLOT_REQ, oCLIENT_LEAVE_PLOT_REQ());
    EXPECT_EQ(m_viewer.Count(SERVER_LEAVE_PLOT_AWS), 1U);
    EXPECT_TRUE(m_battle->IsOver());
    EXPECT_EQ(m_viewer.Count(SERVER_GAME_SETTLEMENT), 0U);
    // Two battles lost and one left, all on the same account, have stored no star.
    EXPECT_TRUE(Account().storyStars.empty());
}

TEST_F(ModesTest, AGuideBringsInItsOwnTargets) {
    const RefreshRule drones{.id = 90, .guard = &m_catalog.guards[2], .count = 2, .distance = 400};
    const RefreshRule repairKit{.id = 91, .pickUp = &m_catalog.pickUps[1], .count = 1, .cell = Cell{12, 29}};
    // The fixture has cleared the guide rules, so these two are all there are, and the 4 asked for
    // below matches neither.
    m_catalog.guideRules[102] = {&repairKit, &drones};
    Start({.mode = plot, .levelId = 102});
    const size_t crates = Guards().size();

    AskForRule(4);
    AskForRule(repairKit.id);
    Pass(2000);
    EXPECT_EQ(Guards().size(), crates);
    EXPECT_EQ(World().pickUps.back().position, World().terrain.CentreOf(*repairKit.cell));

    AskForRule(drones.id);
    AskForRule(drones.id);
    // Two requests have gone out, and still two guards are added and not four.
    ASSERT_EQ(Guards().size(), crates + 2);
    EXPECT_NEAR(Distance(Guards().back()->position, Me().position), 400, 1);
    WinByForce();
    EXPECT_EQ(World().destroyedGuards.at(2), 4);
    EXPECT_EQ(Settled()["plot_star"], "3");
}

TEST_F(ModesTest, AnExpeditionGoesOnInAnotherTank) {
    Start({.mode = expedition, .levelId = 2});
    Die();
    for (const int tank : {kIronside, kBulldog, -7}) Choose(revive, tank);
    Say(CLIENT_REVIVE_REQ, oCLIENT_REVIVE_REQ());
    Pass(10'000);
    EXPECT_FALSE(Me().IsAlive()) << "the one is damaged, the others are not held";

    // The battle looks at the account when the choice comes in, so a tank gained after the start
    // can be chosen.
    m_accounts.Update(m_me, [](server::Account& account) { account.tanks[kBulldog] = server::kForGood; });
    Choose(revive, kBulldog);
    EXPECT_EQ(Me().body->id, 303);
    m_viewer.ExpectToMatch(World());
    EXPECT_EQ(WinByForce(), 2U);

    const Json::Value result = Settled();
    EXPECT_EQ(result["win"], "1");
    EXPECT_EQ(result["player"][0]["tank"].size(), 2U);
    EXPECT_THAT(Account().today.damagedTanks, testing::ElementsAre(kIronside));
}

TEST_F(ModesTest, AnExpeditionIsGivenUpByWordOrBySilence) {
    for (const bool saysSo : {true, false}) {
        Start({.mode = expedition, .levelId = 1});
        Die();
        if (saysSo) Choose(giveup);
        Pass(2000);
        EXPECT_EQ(m_battle->IsOver(), saysSo);
        // Pass returns at once if the player has given up. Otherwise this makes 23 seconds without
        // a word, which count as giving up.
        Pass(21'000);
        EXPECT_EQ(Settled()["win"], "0");
    }
}

}  // namespace
}  // namespace test
