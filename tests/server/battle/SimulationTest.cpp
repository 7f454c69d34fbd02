/*
 * Drives battles by simulated time and compares the server's world with what a listening viewer
 * was told about it. The tests start a battle through the fixture, move it on in strides or steps,
 * then read the world, the viewer's inbox or the settlement. Some let bots play to the end; others
 * send movement reports in the player's name, true or false, and look for corrections. Where a
 * test draws its own random numbers or plays with bots, the seed is fixed, so that a run can be
 * repeated.
 */
#include <limits>

#include "server/battle/world/Arrivals.h"
#include "tests/server/battle/Battlefield.h"

namespace test {
namespace {

using namespace server::battle;
using server::Match;

class SimulationTest : public Battlefield {
protected:
    // The one member listed is itself a bot, so the player's account needs no reports to take
    // part.
    Match OfBots(eMatchType mode, unsigned seed, int levelId = 0) const {
        return {.mode = mode,
                .levelId = levelId,
                .members = {{.account = m_me, .tankId = kIronside, .bot = true}},
                .seed = seed};
    }

    // Stops at the first failure, or one mismatch would be reported again for each half second
    // until the battle ends. HasFailure covers the whole test, so where several modes are played
    // in turn, a failure in one also keeps the later ones from being played.
    void PlayAndCheck() {
        while (!m_battle->IsOver() && !HasFailure()) {
            Pass(500);
            m_viewer.ExpectToMatch(World());
            for (const Unit& unit : World().units) EXPECT_FALSE(World().terrain.StopsTanks(unit.position));
        }
    }

    void Report(eState state, Vec position, int angle) {
        oCFPID_STATE_MOVE report;
        report.set_state(state);
        report.set_x(position.x);
        report.set_y(position.y);
        report.set_angle(angle);
        Say(CFPID_STATE_MOVE, report);
    }

    /// A battle in which nothing disturbs the player.
    void StartAlone() {
        Start({.mode = single, .seconds = 600});
        // players holds pointers into units, so it is cut down to the player before the other
        // tanks are erased; a pointer left behind would dangle. Units that are not players stay.
        World().players = {&Me()};
        World().units.remove_if([](const Unit& unit) { return unit.IsPlayer() && !unit.isHuman; });
        const auto neverEnds = std::numeric_limits<Time>::max();
        for (Buff& buff : Me().buffs) buff.endsAt = neverEnds;
    }
};

TEST_F(SimulationTest, TenBotsFightEvolveAndPickThingsUp) {
    Start(OfBots(single, 1));
    PlayAndCheck();

    ASSERT_EQ(World().players.size(), 10U);
    for (const Unit* const bot : World().players) {
        EXPECT_GT(bot->body->stage, 1) << bot->profile.name;
        EXPECT_GT(bot->tally.kills + bot->tally.deaths, 0) << bot->profile.name;
    }
    const auto deaths = m_viewer.Take<oSERVER_DEATH_PUSH>(SERVER_DEATH_PUSH);
    EXPECT_GT(deaths.size(), 15U);
    EXPECT_EQ(std::ranges::count(deaths, 1, &oSERVER_DEATH_PUSH::is_first_blood), 1);
    EXPECT_GT(m_viewer.Count(SERVER_PICK_PROP_PUSH), 50U);
    EXPECT_FALSE(World().terrain.BrokenCells().empty());

    const Json::Value rows = Settled();
    ASSERT_EQ(rows.size(), 10U);
    // Row 1 must say "2", and so on, even where two scores are equal. Scores come as text and are
    // compared as numbers, because as text "90" would stand above "100".
    for (Json::ArrayIndex i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["rank_num"], std::to_string(i + 1));
        EXPECT_LE(std::stoi(rows[i]["score"].asString()), std::stoi(rows[i - 1]["score"].asString()));
    }
}

TEST_F(SimulationTest, AGameCanFollowEveryOtherMode) {
    // The first entry spells out std::pair because the element type is deduced from it; the braces
    // after it have no type of their own.
    for (const auto& [mode, level] : {std::pair(team, 0), {boss, 0}, {expedition, 2}, {plot, 204}}) {
        SCOPED_TRACE(eMatchType_Name(mode));
        Match wanted = OfBots(mode, 2, level);
        wanted.seconds = 90;
        Start(wanted);
        PlayAndCheck();
        // Taking the hits empties their box, so each mode has to bring more than 20 of its own.
        EXPECT_GT(m_viewer.Take<oSERVER_BULLET_HIT_PUSH>(SERVER_BULLET_HIT_PUSH).size(), 20U);
    }
}

TEST_F(SimulationTest, OneSeedGivesOneBattleHoweverTimeIsCut) {
    const auto hitsOf = [this](unsigned seed, int strideMs) {
        Start(OfBots(single, seed));
        const Time end = World().now + 30'000;
        // The last stride is cut so that both runs end at the same moment: strides of 7 ms need
        // 4286 calls for 30,000 ms, the last of them 5 ms long, while a stride of 30,000 needs one
        // call. Without the cut the runs would cover different times.
        for (Time now = World().now; now < end;) m_battle->AdvanceTo(now = std::min(now + strideMs, end));
        std::string hits;
        for (const auto& hit : m_viewer.Take<oSERVER_BULLET_HIT_PUSH>(SERVER_BULLET_HIT_PUSH))
            hits += hit.SerializeAsString();
        return hits;
    };
    const std::string first = hitsOf(7, 7);
    EXPECT_TRUE(first == hitsOf(7, 30'000));
    // Shows that the comparison can tell battles apart: if no run had any hits, the strings would
    // be equal here too.
    EXPECT_FALSE(first == hitsOf(8, 30'000));
}

TEST_F(SimulationTest, WhoeverComesBackGetsTheBattleAsItStands) {
    Start({.mode = single});
    // Sets the player moving first, so that Leave has a movement to end.
    Report(move, Me().position, Me().heading);
    m_battle->Leave(m_me);
    EXPECT_FALSE(Me().isMoving);
    m_battle->AdvanceTo(World().now + 60'000);

    // This viewer saw nothing of the first minute, so what it knows has to come from Join.
    Viewer again(m_catalog);
    m_battle->Join(m_me, again);
    again.ExpectToMatch(World());
    const oSERVER_GAME_INFO info = again.Take<oSERVER_GAME_INFO>(SERVER_GAME_INFO).at(0);
    EXPECT_THAT(info.grids(), testing::ElementsAreArray(World().terrain.BrokenCells()));
    EXPECT_EQ(info.skill_list(0).skill_id(), Me().body->attack->id);
    // The battle's full four minutes, although one of them has already passed.
    EXPECT_EQ(info.end_time() - info.start_time(), 240'000);
    EXPECT_EQ(Me().connections, 2);
}

// The game's rule: a step that its front points cannot take becomes a glide along an axis, or a stop. Its frames are
// not the server's steps, and its reports come late.
TEST_F(SimulationTest, AnHonestGameIsNeverCorrected) {
    StartAlone();
    Chance chance(3);
    Vec position = Me().position;
    int heading = 0;
    int glides = 0;
    std::vector<std::tuple<eState, Vec, int>> underWay;
    // Takes one frame's step, or returns false and leaves the position alone if the front is
    // blocked. At a speed of 200, a frame of 50 ms is a step of 10.
    const auto tryStep = [&](int angle, int ms) {
        const Vec next = position + Direction(angle) * (Me().Speed() * static_cast<float>(ms) / kSecondMs);
        if (World().terrain.BlocksFront(next, Direction(angle), Me().body->radius)) return false;
        // The report carries the place where the turn was made, so it is queued before the
        // position moves on. A further step along the same heading queues nothing.
        if (std::exchange(heading, angle) != angle) underWay.emplace_back(move, position, angle);
        position = next;
        return true;
    };

    int stick = 0;
    for (Time now = World().now; now < World().startedAt + 200'000;) {
        const int frameMs = chance.Between(15, 50);
        m_battle->AdvanceTo(now += frameMs);
        // Reports leave in the order they were made, but on about half of the frames, so the
        // server may have carried the tank past a turn before it hears of it.
        if (chance.Happens(0.5F))
            for (const auto& [state, where, angle] : std::exchange(underWay, {})) Report(state, where, angle);
        if (chance.Happens(0.02F)) stick = chance.Between(0, 359);
        if (tryStep(stick, frameMs)) continue;
        ++glides;
        // Tries the axis at or below the stick's angle, then the next one up: 100 gives 90, then
        // 180.
        if (tryStep(stick / 90 * 90, frameMs) || tryStep(stick / 90 * 90 + 90, frameMs)) continue;
        // No stick angle equals -1, so the next step that succeeds counts as a turn and is
        // reported as a move.
        underWay.emplace_back(stop, position, std::exchange(heading, -1));
        stick = chance.Between(0, 359);
    }
    // A run that hardly touched a wall would prove little about gliding.
    EXPECT_GT(glides, 300);
    EXPECT_EQ(m_viewer.Count(SFPID_STATE_MOVE_CORRECT_PUSH), 0U);
}

TEST_F(SimulationTest, ImpossibleMovesAreCorrected) {
    StartAlone();
    const Vec start = Me().position;
    const float infinity = std::numeric_limits<float>::infinity();
    // Each claim must be undone, so the next one is judged from the same start. NaN is a case of
    // its own: ordered comparisons with it are false, so a test such as "distance > limit" does
    // not catch it.
    for (const Vec claim : {start + Vec{300, 0}, Vec{-5, -5}, Vec{1e30F, 0}, Vec{infinity, 0}, Vec{start.x, NAN}}) {
        // The smallest int has no positive counterpart, so the angle cannot simply be negated.
        Report(stop, claim, std::numeric_limits<int>::min());
        const auto corrections = m_viewer.Take<oSFPID_STATE_MOVE_CORRECT_PUSH>(SFPID_STATE_MOVE_CORRECT_PUSH);
        ASSERT_EQ(corrections.size(), 1U);
        EXPECT_EQ((Vec{corrections[0].x(), corrections[0].y()}), start);
    }

    // No time passes between the hops, which together claim 50 times 20, or 1000 units, each from
    // where the server now has the tank. The limit must therefore hold for their sum and not just
    // for each report.
    for (int hop = 0; hop < 50; ++hop) Report(stop, Me().position + Direction(Me().heading) * 20, 0);
    EXPECT_LT(Distance(Me().position, start), 150) << "small lies add up";

    Report(move, Me().position, 180);
    Pass(30'000);
    EXPECT_FALSE(Me().isMoving) << "a game that does not report the wall";
    EXPECT_FALSE(World().terrain.StopsTanks(Me().position));
}

TEST_F(SimulationTest, NonsenseChangesNothing) {
    for (const auto& [mode, level] : {std::pair(single, 0), {expedition, 1}, {plot, 102}}) {
        Start({.mode = mode, .levelId = level});
        const size_t units = World().units.size();
        const Vec start = Me().position;
        // Makes 165 messages per mode: 11 ids with 5 bodies from 3 senders, the last of which goes
        // by the id of a unit.
        for (const int id : {-1, 0, 7, 10020, 10030, 10031, 10040, 10041, 10060, 10070, 65535})
            for (const char* const body :
                 {"", "\xff\xff\xff", "\x08\x01", "\x08\x02\x10\x7f", "\x08\xff\xff\xff\xff\x07"})
                for (const server::AccountId sender : {m_me, server::AccountId{5}, World().units.back().id})
                    m_battle->OnMessage(sender, id, body);
        // Gives anything a message left behind one step in which to show.
        Pass(kStepMs);
        EXPECT_EQ(World().units.size(), units);
        EXPECT_EQ(Me().position, start);
        EXPECT_EQ(Me().targetId, 0);
        EXPECT_FALSE(m_battle->IsOver());
    }
}

TEST_F(SimulationTest, AHunterFindsItsWayRoundTheWalls) {
    Start({.mode = plot, .levelId = 102});
    for (const Vec spawn : World().terrain.Spawns("enemy")) {
        const Unit& hunter = AddGuard(World(), m_catalog.guards[11], 1, spawn);
        Me().hitAt = 0;
        for (int seconds = 0; seconds < 30 && !Me().attackers.contains(hunter.id); ++seconds) Pass(kSecondMs);
        EXPECT_TRUE(Me().attackers.contains(hunter.id)) << spawn.x << ", " << spawn.y;
        // The hunter must still be last in the list for this to remove it, and the reference to it
        // is dead from here on. If it stayed, it would fight beside the next one.
        World().units.pop_back();
        Me().hp = Me().MaxHp();
    }
}

}  // namespace
}  // namespace test
