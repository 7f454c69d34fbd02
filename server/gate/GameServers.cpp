/*
 * Brings up the login, gate and battle listeners and drives them from a single Pump call. A game
 * connects to the login port, is told the gate's port, and later receives the battle port from the
 * teams. Parts owns everything and builds it in dependency order, since teams and friends hold
 * references to the gate and the arena. Each Pump reads input, starts due teams, advances battles
 * and then flushes output.
 */
#include "server/gate/GameServers.h"

#include <limits>

#include "engine/base/Clock.h"
#include "server/gate/Arena.h"
#include "server/gate/Friends.h"
#include "server/gate/Teams.h"
#include "server/web/WebServer.h"

namespace server {
namespace {

enum PortOffset { kLoginOffset = 1, kGateOffset, kBattleOffset };

// With a base port of 8080 the three come out as 8081, 8082 and 8083. A base of 0, or a sum past
// 65535 such as 65534 + 3, yields 0 instead of a number that is no port.
int WishedPort(const Options& options, PortOffset offset) {
    const int port = options.port + offset;
    return options.port != 0 && port <= std::numeric_limits<std::uint16_t>::max() ? port : 0;
}

// A configured port other than 0 wins over the one really listened on, so the game can be told a
// different port from the one bound here.
int Announced(int announced, const Listener& listener) {
    return announced != 0 ? announced : listener.Port();
}

class GateAssigner final : public Listener::Owner {
public:
    explicit GateAssigner(int gatePort) {
        m_assignment.set_code(ERROR_NO_ERROR);
        m_assignment.mutable_info()->set_ip(kLoopback);
        m_assignment.mutable_info()->set_port(gatePort);
    }

    void OnAccepted(Connection& connection) override { connection.Send(SFPID_GATE_INFO_PUSH, m_assignment); }
    /// A game sends nothing here.
    void OnFrame(Connection& connection, int, std::string_view) override { connection.Close(); }

private:
    oSFPID_GATE_INFO_PUSH m_assignment;
};

}  // namespace

struct GameServers::Parts {
    // The initialisers run in the order in which the members are declared, not as listed here. The
    // gate must stay ahead of the assigner, which reads the gate's port.
    Parts(Accounts& accounts, BattleFactory makeBattle, const Options& options)
        : gate(accounts, WishedPort(options, kGateOffset)),
          assigner(Announced(options.announced.gate, gate.GetListener())),
          login(assigner, WishedPort(options, kLoginOffset)),
          arena(accounts, std::move(makeBattle), options, WishedPort(options, kBattleOffset)),
          teams(accounts, gate, arena),
          friends(accounts, gate, teams),
          announcedLogin(options.announced.login) {
        // The hook captures this, so Parts must not move; the unique_ptr keeps it at one address.
        // Teams hear of a logout before friends, who therefore find the teams already updated.
        gate.SetHooks({.loggedOut = [this](AccountId account) {
            teams.OnLoggedOut(account);
            friends.OnLoggedOut(account);
        }});
    }

    Sessions gate;
    GateAssigner assigner;
    Listener login;
    Arena arena;
    Teams teams;
    Friends friends;
    int announcedLogin;
};

GameServers::GameServers(Accounts& accounts, BattleFactory makeBattle, const Options& options)
    : m_parts(std::make_unique<Parts>(accounts, std::move(makeBattle), options)) {}

GameServers::~GameServers() = default;

int GameServers::LoginPort() const {
    return Announced(m_parts->announcedLogin, m_parts->login);
}

GamePorts GameServers::Listening() const {
    return {.login = m_parts->login.Port(),
            .gate = m_parts->gate.GetListener().Port(),
            .battle = m_parts->arena.GetListener().Port()};
}

void GameServers::Pump() {
    const std::array listeners{&m_parts->login, &m_parts->arena.GetListener(), &m_parts->gate.GetListener()};
    // One reading of the clock serves both calls below, so teams and battles agree on the time.
    // StartDue goes first, so a battle that begins now is advanced in the same round.
    const std::int64_t now = engine::wallClockMs();
    for (Listener* listener : listeners) listener->Receive();
    m_parts->teams.StartDue(now);
    m_parts->arena.AdvanceTo(now);
    for (Listener* listener : listeners) listener->Flush();
}

}  // namespace server
