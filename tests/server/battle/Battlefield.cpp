/*
 * Sets up a battle for a test and moves it along by hand. Start builds the simulation and joins
 * the viewer to it, Pass advances both together, and Say brings in the player's messages. Settled
 * reads the outcome once the battle is over. Start has to come first, since the rest work on the
 * battle it makes.
 */
#include "tests/server/battle/Battlefield.h"

#include <sstream>

#include "server/battle/world/Harm.h"
#include "tests/support/Paths.h"

namespace test {

using namespace server::battle;

Battlefield::Battlefield()
    : m_accounts({.resources = BuildDir() / "res", .seed = 1}),
      m_catalog(BuildDir() / "res"),
      m_me(m_accounts.Identify(0, "me")) {
    m_accounts.CreatePlayer(m_me, "Me");
    m_catalog.guideRules.clear();
}

void Battlefield::Start(server::Match wanted) {
    wanted.id = std::int64_t{1} << 40;
    wanted.startMs = engine::wallClockMs();
    if (wanted.members.empty()) wanted.members = {{.account = m_me, .tankId = kIronside}};
    // A second Start in the same test drops the battle before it and builds a new one, while the
    // accounts and the viewer stay.
    m_battle.emplace(Setting{m_catalog, m_accounts, wanted});
    if (wanted.members.front().bot) {
        // Nobody is connected to a battle of bots, so the viewer is let in by the back door.
        Unit& first = *World().players.front();
        first.isHuman = true;
        m_battle->Join(first.id, m_viewer);
        m_battle->Leave(first.id);
        first.isHuman = false;
        World().audience.Add(-1, m_viewer);
    } else {
        m_battle->Join(m_me, m_viewer);
    }
}

void Battlefield::Pass(int ms) {
    // Time goes in whole steps, so a span that is no multiple of kStepMs is rounded up.
    for (; ms > 0 && !m_battle->IsOver(); ms -= kStepMs) {
        m_battle->AdvanceTo(World().now + kStepMs);
        m_viewer.Extrapolate();
    }
}

void Battlefield::Say(int id, const google::protobuf::MessageLite& message) {
    m_battle->OnMessage(m_me, id, message.SerializeAsString());
}

void Battlefield::Kill(Unit& victim, const Unit& killer) {
    // The shield takes damage before the hit points do, so the blow has to be as large as both
    // together.
    Wound(World(), victim, victim.hp + victim.shield, killer.id);
    Destroy(World(), victim, killer.id);
}

std::vector<Unit*> Battlefield::Guards() {
    std::vector<Unit*> guards;
    for (Unit& unit : World().units)
        if (unit.guard && unit.IsAlive()) guards.push_back(&unit);
    return guards;
}

Json::Value Battlefield::Settled(FError code) {
    EXPECT_TRUE(m_battle->IsOver());
    EXPECT_EQ(m_viewer.Take<oSERVER_GAME_END_PUSH>(SERVER_GAME_END_PUSH).size(), 1U);
    const oSERVER_GAME_SETTLEMENT settlement = m_viewer.Take<oSERVER_GAME_SETTLEMENT>(SERVER_GAME_SETTLEMENT).at(0);
    EXPECT_EQ(settlement.code(), code);
    Json::Value result;
    if (!settlement.aws().empty()) std::istringstream(settlement.aws()) >> result;
    return result["value"];
}

}  // namespace test
