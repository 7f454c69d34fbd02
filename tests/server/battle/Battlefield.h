#pragma once

#include <gmock/gmock.h>
#include <json/json.h>

#include "server/accounts/Accounts.h"
#include "server/battle/Simulation.h"
#include "tests/server/battle/Viewer.h"
#include "tests/support/SteppedClock.h"

namespace test {

inline constexpr int kIronside = 101;
inline constexpr int kNightjar = 201;
inline constexpr int kBulldog = 301;
inline constexpr int kTempest = 401;
inline constexpr int kHornet = 501;
inline constexpr int kLongbow = 601;

/// Battles on the shipped tables and maps, without the guides, for a new player whose game is `m_viewer`.
class Battlefield : public testing::Test {
protected:
    using Unit = server::battle::Unit;

    Battlefield();

    /// The player's own, unless the match names its members.
    void Start(server::Match wanted);
    /// Ends early with the battle.
    void Pass(int ms);
    void Say(int id, const google::protobuf::MessageLite& message);
    /// Takes all its hit points at once.
    void Kill(Unit& victim, const Unit& killer);

    server::battle::World& World() { return m_battle->GetWorld(); }
    Unit& Me() { return *World().Find(m_me); }
    std::vector<Unit*> Guards();
    /// The "value" of the one settlement, which must have that code.
    Json::Value Settled(FError code = ERROR_NO_ERROR);

    SteppedClock m_clock;
    server::Accounts m_accounts;
    server::battle::Catalog m_catalog;
    const server::AccountId m_me;
    Viewer m_viewer{m_catalog};
    std::optional<server::battle::Simulation> m_battle;
};

}  // namespace test
