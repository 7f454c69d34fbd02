/*
 * Checks shots, skills, buffs, kills and pick-ups, mostly against exact numbers. Arrange lays out
 * the scene, Ask sends a cast as a client's message, Run moves the world on, and Lost reads the
 * damage. ExpectToMatch then compares the viewer's picture with the world. Arrange has to come
 * before Ask, which aims at the near enemy it sets, and calling it again starts a fresh battle for
 * the next case.
 */
#include "server/battle/world/Arrivals.h"
#include "server/battle/world/Buffs.h"
#include "server/battle/world/Casting.h"
#include "server/battle/world/Movement.h"
#include "server/battle/world/PickUps.h"
#include "server/battle/world/Vitals.h"
#include "tests/server/battle/Battlefield.h"

namespace test {
namespace {

using namespace server::battle;
using testing::AnyOf;

constexpr int kCannon = 1001;
constexpr int kVolley = 1011;
constexpr int kBulwark = 1012;
constexpr int kAirstrike = 1013;
constexpr int kBlink = 2011;
constexpr int kArcSnare = 4011;

/// The player and two idle enemies on the story map, in a world without brains or rules.
class CombatTest : public Battlefield {
protected:
    /// Cells with open ground to the right, and with a wall that breaks, or one that does not, four to the right.
    static constexpr Cell kOpenRange = {15, 29};
    static constexpr Cell kBreakableRange = {11, 8};
    static constexpr Cell kWalledRange = {11, 13};

    void Arrange(int tank, Cell cell = kOpenRange, int level = 1) {
        Start({.mode = plot, .levelId = 102, .members = {{.account = m_me, .tankId = tank}}});
        World().units.remove_if([](const Unit& unit) { return unit.guard; });
        World().pickUps.clear();
        Relocate(Me(), World().terrain.CentreOf(cell));
        EndBuffs(World(), Me());
        SetLevel(World(), Me(), level);
        Me().hp = Me().MaxHp();
        m_near = &AddEnemy(2, 480);
        m_far = &AddEnemy(3, 620);
        // The scene was changed without telling the viewer, so it leaves and joins again to get
        // the state as it now is.
        m_battle->Leave(m_me);
        m_battle->Join(m_me, m_viewer);
    }

    // The group is the enemy's own id, so 2 and 3 are foes of each other too. `players` keeps the
    // address of the element in `units`, so the unit has to stay there while it is listed.
    Unit& AddEnemy(ObjectId id, float distance) {
        Unit& enemy = World().units.emplace_back(
            Unit{.id = id, .group = static_cast<int>(id), .position = Me().position + Vec{distance, 0}});
        Equip(World(), enemy, kIronside, {});
        enemy.hitAt = World().now;
        World().players.push_back(&enemy);
        return enemy;
    }

    void Run(int ms) {
        // Steps the world itself and not the simulation around it, so the rules of the mode do not
        // come into the fight.
        for (; ms > 0; ms -= kStepMs) World().Step();
    }

    // Each request carries an angle, a target and a point, whatever the skill goes by. The target
    // is the near enemy, and so is the point unless one is given.
    FError Ask(int skillId, int angle = 0, std::optional<Vec> point = {}) {
        oCLIENT_CAST_SKILL_REQ request;
        request.set_skill_id(skillId);
        request.set_turret_angle(angle);
        request.set_target(m_near->id);
        request.mutable_position()->set_x(point.value_or(m_near->position).x);
        request.mutable_position()->set_y(point.value_or(m_near->position).y);
        Say(CLIENT_CAST_SKILL_REQ, request);
        return m_viewer.Take<oSERVER_CAST_SKILL_AWS>(SERVER_CAST_SKILL_AWS).back().code();
    }

    void Give(Unit& unit, int buff) { AddBuffs(World(), unit, {&m_catalog.buffs[buff]}, m_me); }
    static int Lost(const Unit* unit) { return unit->MaxHp() - unit->hp; }

    Unit* m_near = nullptr;
    Unit* m_far = nullptr;
};

// The enemies stand 480 and 620 to the right, so angle 0 points at both. `atOnce` tells whether
// the near one is hurt before a step has run, and the other two are read after two seconds.
// Lightning sent at angle 90 still strikes, since it goes by the target.
TEST_F(CombatTest, EachTrajectoryHitsWhatItShould) {
    const struct {
        const char* name;
        int tank, level, skill, angle;
        Cell from;
        bool atOnce, hitsNear, hitsFar;
    } cases[] = {
        {"straight ends at the first", kIronside, 1, kCannon, 0, kOpenRange, false, true, false},
        {"straight misses", kIronside, 1, kCannon, 20, kOpenRange, false, false, false},
        {"straight ends at a wall", kIronside, 1, kCannon, 0, kWalledRange, false, false, false},
        {"piercing", kLongbow, 8, 6002, 0, kOpenRange, false, true, true},
        {"beam", kLongbow, 1, 6011, 0, kWalledRange, true, true, true},
        {"circle", kIronside, 1, kAirstrike, 0, kWalledRange, false, true, true},
        {"circle after a charge", kBulldog, 1, 3011, 0, kOpenRange, true, true, false},
        {"homing", kHornet, 1, 5001, 340, kOpenRange, false, true, false},
        {"curved", kHornet, 1, 5013, 0, kWalledRange, false, true, true},
        {"lobbed", kHornet, 1, 5011, 0, kWalledRange, false, true, true},
        {"lightning", kTempest, 1, 4001, 90, kOpenRange, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(c.tank, c.from, c.level);
        ASSERT_EQ(Ask(c.skill, c.angle), ERROR_NO_ERROR);
        EXPECT_EQ(Lost(m_near) > 0, c.atOnce);
        Run(2000);
        EXPECT_EQ(Lost(m_near) > 0, c.hitsNear);
        EXPECT_EQ(Lost(m_far) > 0, c.hitsFar);
        EXPECT_EQ(Lost(&Me()), 0);
        EXPECT_TRUE(World().bullets.empty());
        m_viewer.ExpectToMatch(World());
    }
}

TEST_F(CombatTest, AShotBreaksAWallAndTheNextGoesThrough) {
    Arrange(kIronside, kBreakableRange);
    Ask(kCannon);
    Run(1000);
    const auto hits = m_viewer.Take<oSERVER_BULLET_HIT_PUSH>(SERVER_BULLET_HIT_PUSH);
    // Grids are numbered row by row, and the 4 is the wall's distance in cells.
    EXPECT_THAT(hits.at(0).grids(),
                testing::ElementsAre(kBreakableRange.row * World().terrain.Columns() + kBreakableRange.column + 4));
    EXPECT_EQ(Lost(m_near), 0);
    Ask(kCannon);
    Run(1000);
    EXPECT_GT(Lost(m_near), 0);
}

TEST_F(CombatTest, FriendsArePassedAndAnEnemyUnderTheBarrelIsHit) {
    Arrange(kIronside);
    m_near->group = Me().group;
    m_far->position = Me().position;
    Ask(kCannon);
    Run(1000);
    EXPECT_EQ(Lost(m_near), 0);
    EXPECT_GT(Lost(m_far), 0);
}

TEST_F(CombatTest, BuffsChangeAHit) {
    // The cannon's 150 meet 15 points of armor. The second number is that of a critical hit.
    const struct {
        const char* name;
        int ownBuff, victimBuff, loss, criticalLoss, reflected, criticalReflected;
    } cases[] = {
        {"plain", 1, 1, 130, 196, 0, 0}, {"rage", 12, 1, 170, 254, 0, 0},     {"spiked plating", 1, 9, 91, 136, 22, 34},
        {"shield", 1, 8, 0, 0, 0, 0},    {"invulnerable", 1, 13, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(kIronside);
        Give(Me(), c.ownBuff);
        Give(*m_near, c.victimBuff);
        Ask(kCannon);
        Run(600);
        EXPECT_THAT(Lost(m_near), AnyOf(c.loss, c.criticalLoss));
        // Spiked plating lets 70 percent of the plain 130 through, which is 91, and returns a
        // quarter of the loss, rounded down: 91 / 4 gives 22, and 136 / 4 gives 34.
        EXPECT_THAT(Lost(&Me()), AnyOf(c.reflected, c.criticalReflected));
        m_viewer.ExpectToMatch(World());
    }
}

TEST_F(CombatTest, BlindnessAndEvasionMakeHitsMiss) {
    for (const auto& [buff, isOwn, share] : {std::tuple(5, true, 0.5), {14, false, 0.15}}) {
        Arrange(kTempest);
        // The misses to expect are 0.5 * 400 = 200 and 0.15 * 400 = 60. The standard deviation of
        // such a count is 10 and about 7, so a tolerance of 30 is three times the larger.
        constexpr int kShots = 400;
        int misses = 0;
        for (int shot = 0; shot < kShots; ++shot) {
            Give(isOwn ? Me() : *m_near, buff);
            // The loss is read with no step run after the cast, which needs an attack that strikes
            // at once.
            Cast(World(), Me(), *Me().body->attack, {.targetId = m_near->id});
            misses += Lost(m_near) == 0;
            // Healing after each shot makes a loss of zero mean that this very shot missed.
            Heal(World(), *m_near, m_near->MaxHp(), recover);
        }
        EXPECT_NEAR(misses, share * kShots, 30);
    }
}

TEST_F(CombatTest, HoldsStopATankAndBuffsEndOnce) {
    for (const auto& [buff, cast] : {std::pair(3, ERROR_NO_ERROR), {4, ERROR_PARAM}}) {
        Arrange(kIronside);
        Steer(World(), Me(), 0);
        Give(Me(), buff);
        Run(1000);
        // Giving the buff again renews it: the tank is still held 1000 ms after this, and free at
        // 2000 ms.
        Give(Me(), buff);
        Run(1000);
        Steer(World(), Me(), 0);
        EXPECT_FALSE(Me().isMoving);
        EXPECT_EQ(Ask(kCannon), cast);
        Run(1000);
        Steer(World(), Me(), 0);
        EXPECT_TRUE(Me().isMoving);
        m_viewer.ExpectToMatch(World());
    }

    Unit& gunTower = AddGuard(World(), m_catalog.guards[5], 1, m_far->position);
    for (const int buff : {3, 4, 11}) Give(gunTower, buff);
    EXPECT_TRUE(gunTower.buffs.empty());
}

TEST_F(CombatTest, BurnsAndRepairsActEachSecondAndTheShieldSurvivesThem) {
    Arrange(kIronside);
    Give(*m_near, 11);
    Run(3500);
    EXPECT_EQ(Lost(m_near), 3 * 23);

    Give(*m_near, 8);
    Give(*m_near, 10);
    Give(*m_near, 11);
    Run(1000);
    // One burn of 23 goes to the shield and leaves 380, while the repair of 46 goes to the hit
    // points, so the loss falls from 69 to 23.
    EXPECT_EQ(Lost(m_near), 3 * 23 - 46);
    EXPECT_EQ(m_near->shield, 403 - 23);
    m_viewer.ExpectToMatch(World());
}

TEST_F(CombatTest, CastsAreRefusedWithTheReason) {
    Arrange(kIronside);
    EXPECT_EQ(Ask(kArcSnare), ERROR_PARAM) << "another tank's";
    EXPECT_EQ(Ask(kAirstrike, 0, Vec{NAN, 0}), ERROR_PARAM);
    // The square of 3e38 does not fit in a float, so a distance worked out that way would be
    // infinite, and the cast must be granted all the same.
    EXPECT_EQ(Ask(kAirstrike, 0, Vec{3e38F, -3e38F}), ERROR_NO_ERROR) << "brought into reach";
    Run(300);
    EXPECT_EQ(Ask(kAirstrike), ERROR_CD_COOL);
    EXPECT_EQ(Ask(kBulwark), ERROR_NO_ERROR);
    EXPECT_EQ(Ask(kVolley), ERROR_ENERGY_NOT_ENOUGH);

    Arrange(kTempest);
    m_near->position.x += 300;
    EXPECT_EQ(Ask(kArcSnare), ERROR_NOT_IN_DISTANCE);
    m_near->position.x -= 300;
    Give(*m_near, 6);
    EXPECT_EQ(Ask(kArcSnare), ERROR_PARAM) << "hidden";
    // Kill names the victim first, so it is the player who dies here, and the dead cannot cast.
    Kill(Me(), *m_near);
    EXPECT_EQ(Ask(4012), ERROR_PARAM);

    Arrange(kNightjar);
    EXPECT_EQ(Ask(2013), ERROR_PARAM) << "passive";
}

TEST_F(CombatTest, AskingAllTheTimeFiresNoFasterThanTheAttackSpeedAllows) {
    for (const auto& [buff, shots] : {std::pair(1, 6), {7, 10}}) {
        Arrange(kIronside);
        Give(Me(), buff);
        int fired = 0;
        // Six shots in 4000 ms mean 667 to 800 ms from one to the next, and ten mean 400 to 444
        // ms. Angle 180 turns the gun away from both enemies.
        for (int ms = 0; ms < 4000; ms += kStepMs, Run(kStepMs)) fired += Ask(kCannon, 180) == ERROR_NO_ERROR;
        EXPECT_EQ(fired, shots);
    }
}

TEST_F(CombatTest, ADashGoesItsLengthOrUpToAWall) {
    for (const auto& [cell, length] : {std::pair(kOpenRange, 420), {kWalledRange, 288}}) {
        Arrange(kNightjar, cell);
        Ask(kBlink);
        // No step is run in between, so the dash is over when the cast has been answered.
        EXPECT_NEAR(Me().position.x - World().terrain.CentreOf(cell).x, length, 1);
    }
}

TEST_F(CombatTest, AKillPaysTheKillerAndThoseWhoHelped) {
    Arrange(kIronside);
    Ask(kCannon);
    Run(1000);
    Give(*m_near, 1);
    m_far->isHuman = true;
    Kill(*m_near, *m_far);

    const oSERVER_DEATH_PUSH death = m_viewer.Take<oSERVER_DEATH_PUSH>(SERVER_DEATH_PUSH).at(0);
    EXPECT_EQ(death.shot_player(), m_far->id);
    EXPECT_EQ(death.count(), 1);
    EXPECT_EQ(death.assist_list(0).id(), m_me);
    EXPECT_EQ(std::tuple(m_far->tally.score, m_far->level, m_far->exp), std::tuple(100, 2, 15));
    // The helper's score of 33 is a third of the killer's 100, rounded down.
    EXPECT_EQ(std::tuple(Me().tally.score, Me().exp, Me().tally.assists), std::tuple(33, 25, 1));
    EXPECT_TRUE(m_near->buffs.empty());
}

TEST_F(CombatTest, APickUpCanMakeATankEvolve) {
    Arrange(kIronside, kOpenRange, 3);
    Me().exp = 90;
    Me().hp = 500;
    Me().hitAt = World().now;
    PlacePickUp(World(), m_catalog.pickUps[3], Me().position + Vec{80, 0});
    PlacePickUp(World(), m_catalog.pickUps[3], Me().position + Vec{100, 0});
    Run(200);

    const auto push = m_viewer.Take<oSERVER_ATTR_CHANGE_PUSH>(SERVER_ATTR_CHANGE_PUSH).at(0);
    EXPECT_EQ(std::tuple(push.tank_id(), push.period(), push.ingame_level(), push.exp()), std::tuple(102, 2, 4, 15));
    // Evolving does not fill the tank up: its 500 hit points only grow to 656.
    EXPECT_EQ(push.cur_hp(), 500 + 110 + 46);
    EXPECT_EQ(World().pickUps.size(), 1U);
}

}  // namespace
}  // namespace test
