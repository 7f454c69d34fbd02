#pragma once

#include <json/json.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "Proto/Game.pb.h"
#include "server/Server.h"
#include "tests/server/gate/Wire.h"
#include "tests/support/Paths.h"
#include "tests/support/SteppedClock.h"

namespace test {

/// A player who speaks only HTTP and sockets.
struct Player {
    std::int64_t id = 0;
    std::string token = {};
    /// The account as the login described it.
    Json::Value profile = {};
    std::unique_ptr<Wire> gate = {};
    std::unique_ptr<Wire> battle = {};
};

/// A practice server with veterans' accounts and short battles, on the stepped clock.
class GateTest : public testing::Test {
protected:
    static constexpr int kBattleSeconds = 20;

    GateTest() { Restart(); }

    /// The accounts stay.
    void Restart(server::Preset preset = server::Preset::Veteran);
    /// Lets the server notice what has happened meanwhile, too.
    void Pass(std::chrono::milliseconds time);

    /// The whole way to the gate. The name makes the account, the first time.
    Player LogIn(const std::string& name);
    std::unique_ptr<Wire> Connect(int port);
    std::unique_ptr<Wire> ConnectToGate();
    /// Logs in on a new connection.
    void ReturnToGate(Player& player);
    void EnterBattle(Player& player, int port);

    static FError Authenticate(Wire& wire, std::int64_t account, const std::string& token);
    static oSERVER_CREATE_TEAM_AWS CreateTeam(Player& leader, eMatchType mode, int levelId = 0);
    static FError Invite(Player& leader, std::int64_t guest);
    static FError Accept(Player& guest, const Player& leader);
    /// From nothing to the match room. Answers what the guest was told there.
    static oSERVER_MATCH_LEADER_READY_PUSH PairUp(Player& leader, Player& guest, eMatchType mode);
    static FError GetReady(Player& member, eReadyType type = ready_ok, int tank = 0);
    /// The match answer that names the battle.
    static oSERVER_MATCH_GAME_AWS TakeMatch(Player& member);
    static std::int64_t NearbyBot(Player& player);

    SteppedClock m_clock;

private:
    TempDir m_data;
    std::optional<server::Server> m_server;
};

}  // namespace test
