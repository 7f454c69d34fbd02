/*
 * Runs a server inside the test process and plays the client's side of the web, gate and battle
 * connections. The server moves on when Pump is called, either from Pass, which also advances the
 * clock, or through the callback given to each Wire. LogIn fetches an account over the web, then
 * connects and authenticates at the gate. The team helpers send one request each and return its
 * answer or error code, and PairUp and TakeMatch chain them into the steps that lead to a match.
 */
#include "tests/server/gate/GateTest.h"

#include <httplib.h>

#include <sstream>

#include "tests/server/WebClient.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// A request that failed gives a null value instead of a body.
Json::Value BodyOf(const httplib::Result& result) {
    Json::Value body;
    if (result) std::istringstream(result->body) >> body;
    return body;
}

}  // namespace

void GateTest::Restart(server::Preset preset) {
    // The old server is gone before the new one opens the same data folder. Connections made
    // earlier belonged to the old one, so players have to log in again.
    m_server.reset();
    m_server.emplace(server::Options{.resources = BuildDir() / "res",
                                     .data = m_data.Path(),
                                     .preset = preset,
                                     .battleSeconds = kBattleSeconds,
                                     .seed = 1});
}

void GateTest::Pass(std::chrono::milliseconds time) {
    constexpr auto kStep = 100ms;
    // Pumps once before any time passes, so a Pass of zero still handles what is waiting. After
    // that 250 ms become steps of 100, 100 and 50, each followed by a pump; one large jump would
    // let the server react only at its end.
    m_server->Pump();
    for (; time > 0ms; time -= kStep) {
        m_clock.Advance(std::min(time, kStep));
        m_server->Pump();
    }
}

Player GateTest::LogIn(const std::string& name) {
    WebClient web(m_server->Port());
    const Json::Value profile = web.Enter(name);
    Player guest{.id = web.Id(), .token = web.Token(), .profile = profile};
    ReturnToGate(guest);
    return guest;
}

std::unique_ptr<Wire> GateTest::Connect(int port) {
    // The callback looks up m_server at each call, so after a restart an old wire pumps the new
    // server.
    return std::make_unique<Wire>(port, [this] { m_server->Pump(); });
}

// Reaches the gate in two hops, as a client does: version.json names the login port, as text, and
// the login server names the gate's port without being asked. The login connection closes on
// return.
std::unique_ptr<Wire> GateTest::ConnectToGate() {
    const Json::Value version = BodyOf(httplib::Client("127.0.0.1", m_server->Port()).Get("/version.json"));
    const auto login = Connect(std::stoi(version["server"][0]["port"].asString()));
    const auto assignment = login->Take<oSFPID_GATE_INFO_PUSH>(SFPID_GATE_INFO_PUSH);
    EXPECT_EQ(assignment.code(), ERROR_NO_ERROR);
    return Connect(assignment.info().port());
}

void GateTest::ReturnToGate(Player& player) {
    // The new connection is made before the assignment drops the old one, so for a moment a player
    // who was still connected has both.
    player.gate = ConnectToGate();
    EXPECT_EQ(Authenticate(*player.gate, player.id, player.token), ERROR_NO_ERROR);
}

void GateTest::EnterBattle(Player& player, int port) {
    player.battle = Connect(port);
    EXPECT_EQ(Authenticate(*player.battle, player.id, player.token), ERROR_NO_ERROR);
}

// Serves the gate and the battle alike. The code is returned unchecked, so that a test can also
// try a token that should be refused.
FError GateTest::Authenticate(Wire& wire, std::int64_t account, const std::string& token) {
    oCFPID_LOGIN_REQ request;
    request.set_account(account);
    request.set_token(token);
    wire.Send(CFPID_LOGIN_REQ, request);
    return wire.Take<oSFPID_LOGIN_AWS>(SFPID_LOGIN_AWS).code();
}

// The whole answer is returned, not just its code, because a refusal during a battle also carries
// the match id and the port.
oSERVER_CREATE_TEAM_AWS GateTest::CreateTeam(Player& leader, eMatchType mode, int levelId) {
    oCLIENT_CREATE_TEAM_REQ request;
    request.set_match_type(mode);
    request.set_tank_id(std::stoi(leader.profile["last_tank_id"].asString()));
    request.set_plan_id(1);
    request.set_id(levelId);
    leader.gate->Send(CLIENT_CREATE_TEAM_REQ, request);
    return leader.gate->Take<oSERVER_CREATE_TEAM_AWS>(SERVER_CREATE_TEAM_AWS);
}

FError GateTest::Invite(Player& leader, std::int64_t guest) {
    oCLIENT_MATCH_REQUEST_FRIEND_REQ request;
    request.set_friend_id(guest);
    leader.gate->Send(CLIENT_MATCH_REQUEST_FRIEND_REQ, request);
    return leader.gate->Take<oSERVER_MATCH_REQUEST_FRIEND_AWS>(SERVER_MATCH_REQUEST_FRIEND_AWS).code();
}

FError GateTest::Accept(Player& guest, const Player& leader) {
    oCLIENT_MATCH_RECV_FRIEND_REQ request;
    // An invitation is named by the account of the leader who sent it. The invitation message
    // itself is not read here and stays in the guest's inbox.
    request.set_request_id(leader.id);
    request.set_plan_id(1);
    guest.gate->Send(CLIENT_MATCH_RECV_FRIEND_REQ, request);
    return guest.gate->Take<oSERVER_MATCH_RECV_FRIEND_AWS>(SERVER_MATCH_RECV_FRIEND_AWS).code();
}

// Each step needs the one before it: a team to invite to, an invitation to accept, a member to
// call. The leader's own push is used up by the check; the guest's is returned, and its tick holds
// the deadline for getting ready.
oSERVER_MATCH_LEADER_READY_PUSH GateTest::PairUp(Player& leader, Player& guest, eMatchType mode) {
    EXPECT_EQ(CreateTeam(leader, mode).code(), ERROR_NO_ERROR);
    EXPECT_EQ(Invite(leader, guest.id), ERROR_NO_ERROR);
    EXPECT_EQ(Accept(guest, leader), ERROR_NO_ERROR);
    leader.gate->Send(CLIENT_MATCH_LEADER_READY_REQ, oCLIENT_MATCH_LEADER_READY_REQ());
    EXPECT_EQ(leader.gate->Take<oSERVER_MATCH_LEADER_READY_PUSH>(SERVER_MATCH_LEADER_READY_PUSH).code(),
              ERROR_NO_ERROR);
    return guest.gate->Take<oSERVER_MATCH_LEADER_READY_PUSH>(SERVER_MATCH_LEADER_READY_PUSH);
}

FError GateTest::GetReady(Player& member, eReadyType type, int tank) {
    oCLIENT_MATCH_READY_REQ request;
    request.set_type(type);
    request.set_tank_id(tank);
    request.set_plan_id(1);
    member.gate->Send(CLIENT_MATCH_READY_REQ, request);
    return member.gate->Take<oSERVER_MATCH_READY_AWS>(SERVER_MATCH_READY_AWS).code();
}

// Two answers come under the same id, first that the search has begun, then that it succeeded with
// the match id and port. Both have to be taken in this order, or the next caller would find the
// leftover one.
oSERVER_MATCH_GAME_AWS GateTest::TakeMatch(Player& member) {
    EXPECT_EQ(member.gate->Take<oSERVER_MATCH_GAME_AWS>(SERVER_MATCH_GAME_AWS).status(), match);
    auto answer = member.gate->Take<oSERVER_MATCH_GAME_AWS>(SERVER_MATCH_GAME_AWS);
    EXPECT_EQ(answer.code(), ERROR_NO_ERROR);
    EXPECT_EQ(answer.status(), success);
    return answer;
}

std::int64_t GateTest::NearbyBot(Player& player) {
    player.gate->Send(CLIENT_REQUEST_NEARBY_FRIENDS_REQ, oCLIENT_REQUEST_NEARBY_FRIENDS_REQ());
    const auto nearby = player.gate->Take<oSERVER_REQUEST_NEARBY_FRIENDS_AWS>(SERVER_REQUEST_NEARBY_FRIENDS_AWS);
    // The last one on the list, or 0 if the list is empty.
    return nearby.info().empty() ? 0 : nearby.info().rbegin()->id();
}

}  // namespace test
