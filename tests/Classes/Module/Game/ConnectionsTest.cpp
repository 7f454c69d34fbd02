/*
 * Runs the game against three fake servers for login, gate and battle, and checks when a
 * connection is opened, kept, retried or given up. The usual path is that the login server names a
 * gate, the gate names a battle, and the game logs in to the gate and to the battle in the same
 * way. Tests break that path at one point and then watch the sessions, the loading display, the
 * messages shown and the EVENT_SESSION_CONNECT_FAILED events. The number of those events in a
 * given time stands for the rhythm of the retries.
 */
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IMatrix.h"
#include "Module/UI/Common/Modes.h"
#include "Module/UI/Common/Scenes.h"
#include "tests/Classes/support/BattleTest.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ConnectionsTest : public test::BattleTest {
protected:
    // Serves the gate and the battle alike, since the game logs in to both with the same request.
    // The request has to have been sent, because Expect waits for it before the answer goes out.
    static void AnswerLogin(test::FakeGameServer& server, FError code = ERROR_NO_ERROR) {
        const auto request = server.Expect<oCFPID_LOGIN_REQ>(CFPID_LOGIN_REQ);
        EXPECT_EQ(request.account(), kHostId);
        EXPECT_EQ(request.token(), "secret");
        oSFPID_LOGIN_AWS answer;
        answer.set_code(code);
        server.Send(SFPID_LOGIN_AWS, answer);
    }
    static std::vector<oCFPID_TICK_SYNC_REQ> TakeSyncs(test::FakeGameServer& server) {
        return server.TakeAll<oCFPID_TICK_SYNC_REQ>(CFPID_TICK_SYNC_REQ);
    }
    /// The connection goes, and cannot be made again.
    void LoseForGood(test::FakeGameServer& server) {
        // Listening stops before the connection is cut. The other way round, the first retry could
        // still get through.
        server.StopListening();
        Watch({EVENT_SESSION_CONNECT_FAILED});
        server.Disconnect();

        // Three tries a tenth of a second apart, then pauses of 0.2, 0.4, 0.8 s and so on, up to 5 s.
        Run(1000);
        ASSERT_TRUE(game::CurrentLayer()->IsLoading());
        // With tries at about 0, 0.1, 0.2, 0.3, 0.5 and 0.9 s, six fall into the first second. The
        // range leaves room for one more or less.
        EXPECT_THAT(TakeEvents(), SizeIs(testing::AllOf(testing::Ge(5U), testing::Le(7U))));
        Run(28'000);
        // The next tries come at about 1.7, 3.3 and 6.5 s and then every 5 s (11.5, 16.5, 21.5,
        // 26.5), which makes seven up to 29 s.
        EXPECT_THAT(TakeEvents(), SizeIs(testing::AllOf(testing::Ge(6U), testing::Le(8U))));
        EXPECT_TRUE(game::CurrentLayer()->IsLoading());
        Run(1500);
        // The wait was still on at 29 s and is over at 30.5 s, which places its limit at about
        // half a minute.
        EXPECT_FALSE(game::CurrentLayer()->IsLoading());
        ASSERT_TRUE(Shows("Abnormal network, please check it"));
        Tap("btn_yes");
        Run(10'000);
        // Confirming the message does not stop the retries: at one every 5 s, ten seconds bring
        // two more.
        EXPECT_THAT(TakeEvents(), SizeIs(2));
    }

    void SetUp() override {
        BattleTest::SetUp();
        // The game takes the address from here when it opens a login connection by itself, so
        // those attempts arrive at m_login.
        g_gamedata->SetHostIP(m_login.kHost);
        g_gamedata->SetHostPort(m_login.Port());
    }

    test::FakeGameServer m_login{*this};
    test::FakeGameServer m_gate{*this};
};

TEST_F(ConnectionsTest, TheLoginServerIsAskedUntilItNamesAGate) {
    m_login.Open(eSession_Login);
    oSFPID_GATE_INFO_PUSH push;
    // With no gate to offer, the game closes the login connection and opens a new one to ask
    // again, which the Accept below takes.
    push.set_code(ERROR_NO_GATE_EXISTS);
    m_login.Send(SFPID_GATE_INFO_PUSH, push);
    EXPECT_TRUE(m_login.ClosedByGame());
    m_login.Accept();

    push.set_code(ERROR_NO_ERROR);
    push.mutable_info()->set_ip(m_gate.kHost);
    push.mutable_info()->set_port(m_gate.Port());
    m_login.Send(SFPID_GATE_INFO_PUSH, push);
    m_gate.Accept();
    EXPECT_TRUE(m_login.ClosedByGame());
    // The game closes the connection without having sent the login server anything.
    EXPECT_THAT(m_login.TakeBytes(), IsEmpty());
    EXPECT_FALSE(game::CurrentLayer()->IsLoading());

    AnswerLogin(m_gate, ERROR_TOKEN_ERROR);
    EXPECT_TRUE(Shows("OnSFPID_LOGIN_AWS err"));
}

TEST_F(ConnectionsTest, ALoginConnectionLostBeforeItNamesAGateIsOpenedAgain) {
    m_login.Open(eSession_Login);
    m_login.Disconnect();
    m_login.Accept();
    // The server may have accepted before the game counts the session as open, so the test waits
    // for the game's side.
    ASSERT_TRUE(RunUntil([] { return g_connection->QuerySession(eSession_Login); }));
    EXPECT_FALSE(game::CurrentLayer()->IsLoading());

    oSFPID_GATE_INFO_PUSH push;
    push.set_code(ERROR_NO_ERROR);
    push.mutable_info()->set_ip(m_gate.kHost);
    push.mutable_info()->set_port(m_gate.Port());
    m_login.Send(SFPID_GATE_INFO_PUSH, push);
    m_gate.Accept();
    AnswerLogin(m_gate);
    // Closed by the game once it has named the gate, it stays closed.
    Run(300);
    EXPECT_FALSE(g_connection->QuerySession(eSession_Login));
    EXPECT_TRUE(g_connection->QuerySession(eSession_Gate));
}

TEST_F(ConnectionsTest, OnlyTheLoginServerAssignsAGate) {
    ISession* gate = m_gate.Open(eSession_Gate);
    AnswerLogin(m_gate);
    ISession* battle = m_server.Open(eSession_Battle);
    oSFPID_GATE_INFO_PUSH push;
    push.set_code(ERROR_NO_ERROR);
    push.mutable_info()->set_ip(m_login.kHost);
    push.mutable_info()->set_port(m_login.Port());
    // One push offers a valid address and the other the code that makes the game drop a login
    // connection. Coming from the gate and the battle server, neither may have an effect.
    m_gate.Send(SFPID_GATE_INFO_PUSH, push);
    push.set_code(ERROR_NO_GATE_EXISTS);
    m_server.Send(SFPID_GATE_INFO_PUSH, push);
    Run(300);

    EXPECT_FALSE(m_gate.ClosedByGame());
    EXPECT_FALSE(m_server.ClosedByGame());
    // Comparing the session pointers also rules out that a connection was closed and replaced by a
    // new one.
    EXPECT_EQ(g_connection->QuerySession(eSession_Gate), gate);
    EXPECT_EQ(g_connection->QuerySession(eSession_Battle), battle);
    EXPECT_FALSE(g_connection->QuerySession(eSession_Login));
    EXPECT_FALSE(game::CurrentLayer()->IsLoading());
}

TEST_F(ConnectionsTest, ABattleUnderWayKeepsItsConnectionWhateverBattleTheGateNames) {
    m_gate.Open(eSession_Gate);
    Start();
    const ISession* battle = g_connection->QuerySession(eSession_Battle);
    // A battle can be named in two ways: by a match that succeeded, or by a team request refused
    // because the player is already in a battle. Both messages here give another id and another
    // address than those of the battle under way.
    oSERVER_MATCH_GAME_AWS matching;
    matching.set_code(ERROR_NO_ERROR);
    matching.set_status(success);
    matching.set_ip(m_login.kHost);
    matching.set_port(m_login.Port());
    matching.set_match_id(kBattleId + 1);
    m_gate.Send(SERVER_MATCH_GAME_AWS, matching);
    oSERVER_CREATE_TEAM_AWS team;
    team.set_code(ERROR_IN_BATTLE);
    team.set_ip(m_login.kHost);
    team.set_port(m_login.Port());
    team.set_match_id(kBattleId + 1);
    m_gate.Send(SERVER_CREATE_TEAM_AWS, team);
    Run(300);

    EXPECT_FALSE(m_server.ClosedByGame());
    EXPECT_EQ(g_connection->QuerySession(eSession_Battle), battle);
    ASSERT_TRUE(g_game->GetBattle());
    EXPECT_EQ(g_game->GetBattle()->GetID(), kBattleId);
    EXPECT_FALSE(game::CurrentLayer()->IsLoading());
}

TEST_F(ConnectionsTest, EachConnectionKeepsItsClockInStep) {
    m_gate.Open(eSession_Gate);
    AnswerLogin(m_gate);
    Start();
    AnswerLogin(m_server);
    Run(10);
    // Syncs sent during the start are thrown away, so that only those of the next 15 s are
    // counted.
    TakeSyncs(m_gate);
    TakeSyncs(m_server);

    Run(15'000);
    EXPECT_THAT(TakeSyncs(m_gate), SizeIs(1));
    const auto syncs = TakeSyncs(m_server);
    // The battle's clock is matched about once a second, the gate's far less often. The last
    // battle sync must also be recent, so the syncs may not have come in one early burst.
    ASSERT_THAT(syncs, SizeIs(16));
    EXPECT_LE(engine::wallClockMs() - syncs.back().sync().client_tick(), 1000);
}

TEST_F(ConnectionsTest, ALostGateIsRetriedEvery100Ms) {
    m_gate.Open(eSession_Gate);
    m_gate.Disconnect();
    m_gate.Accept();
    AnswerLogin(m_gate);

    m_gate.StopListening();
    Watch({EVENT_SESSION_CONNECT_FAILED});
    m_gate.Disconnect();
    Run(350);
    // Four failures in 350 ms fit tries at 0, 100, 200 and 300 ms.
    EXPECT_THAT(TakeEvents(), SizeIs(4));
    EXPECT_TRUE(Shows("Network has disconnected, connect again"));
}

TEST_F(ConnectionsTest, AConnectionThatIsDroppedEachTimeItIsUpIsOpenedAgainLessOften) {
    // However soon they go, each one's server takes it first: the gate and the battle before the game logs in, the
    // login server before it names a gate.
    const auto dropEachTime = [this](test::FakeGameServer& server, eSessionType type) {
        server.Open(type);
        const long long startMs = engine::wallClockMs();
        for (int loss = 0; loss < 7; ++loss) {
            server.Disconnect();
            server.Accept();
        }
        // At once, then after 0.1, 0.1, 0.1, 0.2, 0.4 and 0.8 s.
        EXPECT_GE(engine::wallClockMs() - startMs, 1700) << type;
        Run(10);
    };
    dropEachTime(m_gate, eSession_Gate);
    EXPECT_FALSE(game::CurrentLayer()->IsLoading());
    AnswerLogin(m_gate);
    dropEachTime(m_login, eSession_Login);

    // The id tells the game which battle it is waiting for. It is set before the first loss, so
    // that the loss starts that wait.
    g_game->SetBattleID(kBattleId);
    dropEachTime(m_server, eSession_Battle);
    // The battle's information ends the wait for it, and its first loss began the bound of that wait.
    ASSERT_TRUE(game::CurrentLayer()->IsLoading());
    // At least 1.7 s have passed since the first loss, so another 29 s go beyond the limit of half
    // a minute.
    Run(29'000);
    EXPECT_TRUE(Shows("Abnormal network, please check it"));
    EXPECT_FALSE(game::CurrentLayer()->IsLoading());
}

TEST_F(ConnectionsTest, AGateThatKeepsFailingIsRetriedLessOftenAndWaitedForHalfAMinute) {
    m_gate.Open(eSession_Gate);
    LoseForGood(m_gate);
}

TEST_F(ConnectionsTest, ABattleThatKeepsFailingIsRetriedLessOftenAndWaitedForHalfAMinute) {
    m_server.Open(eSession_Battle);
    g_game->SetBattleID(kBattleId);
    LoseForGood(m_server);
}

TEST_F(ConnectionsTest, AGateThatThePlayerClosedStaysClosed) {
    ISession* gate = m_gate.Open(eSession_Gate);
    // The mark has to be set before Close, because it tells a close that the player wanted from a
    // loss that calls for a retry.
    gate->client_closed = 1;
    gate->Close();
    Run(300);
    EXPECT_FALSE(g_connection->QuerySession(eSession_Gate));
}

TEST_F(ConnectionsTest, AFailedLoginConnectionWaitsForThePlayer) {
    m_gate.StopListening();
    // The attempt goes to the port of m_gate, where no one listens. After the player confirms, the
    // next one arrives at m_login, so it uses the address stored in SetUp and not the one that
    // failed.
    g_connection->Connect(m_gate.kHost, m_gate.Port(), eSession_Login);
    Run(300);
    ASSERT_TRUE(Shows("Network is abnormal"));
    EXPECT_FALSE(g_connection->QuerySession(eSession_Login));
    Tap("btn_yes");
    m_login.Accept();
}

TEST_F(ConnectionsTest, ALostBattleIsResumedFromItsNewInformation) {
    Start({kHostSetup, {.id = 2, .position = {1100, 1000}}});
    PushDeath(kHostId, 2);
    m_server.Disconnect();
    m_server.Accept();
    EXPECT_TRUE(game::CurrentLayer()->IsLoading());
    AnswerLogin(m_server);

    // The new information replaces the old battle altogether: tank 2 is not in it and must be
    // gone, and the host, dead before the loss, must be able to move again.
    Start({{.id = kHostId, .position = {1200, 900}, .group = kHostGroup}});
    EXPECT_FALSE(game::CurrentLayer()->IsLoading());
    EXPECT_FALSE(game::FindTank(2));
    EXPECT_THAT(g_matrix->GetAround(kHostId), IsEmpty());
    g_core->PushEvent(EVENT_JOYSTICK_START);
    EXPECT_EQ(g_fsm->CurrentState(kHostId), kStateMove);
}

TEST_F(ConnectionsTest, ABattleLostWhileItLoadsIsResumedToo) {
    m_server.Open(eSession_Battle);
    m_server.Send(SERVER_GAME_INFO, Info({kHostSetup}));
    m_server.Disconnect();
    // A single frame lets the game notice the loss while the battle is not yet built, which the
    // next line makes sure of.
    Frame();
    ASSERT_FALSE(g_game->GetBattle());
    m_server.Accept();
    Start();
    EXPECT_TRUE(ViewOf(kHostId));
}

TEST_F(ConnectionsTest, ARefusedBattleConnectionEndsTheWaitForItsBattle) {
    g_game->SetBattleID(kBattleId);
    game::CurrentLayer()->Loading("Matching");
    // Begun twice on purpose: a single refusal has to end the wait however often it was started.
    game::CurrentLayer()->Loading("Matching");
    m_server.Open(eSession_Battle);
    AnswerLogin(m_server, ERROR_TOKEN_ERROR);
    EXPECT_FALSE(game::CurrentLayer()->IsLoading());
    ASSERT_TRUE(Shows("OnSFPID_LOGIN_AWS err"));
    Tap("btn_yes");
}

TEST_F(ConnectionsTest, ABattleThatIsJoinedEndsTheRetriesOfTheOneLostBefore) {
    g_game->SetBattleID(kBattleId);
    m_server.Open(eSession_Battle);
    m_server.StopListening();
    Watch({EVENT_SESSION_CONNECT_FAILED});
    m_server.Disconnect();
    // Waits for the first failure, so that the retries for the old battle are surely under way.
    // The condition also takes the events it sees, which leaves the list empty for the check
    // below.
    ASSERT_TRUE(RunUntil([&] { return !TakeEvents().empty(); }));

    ASSERT_TRUE(game::ConnectBattle(kBattleId + 1, m_login.kHost, m_login.Port()));
    m_login.Accept();
    AnswerLogin(m_login);
    // Half a second is longer than the early pauses between tries. As m_server no longer listens,
    // a retry left over from the old battle would fail and show up as an event.
    Run(500);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_TRUE(g_connection->QuerySession(eSession_Battle));
    EXPECT_FALSE(m_login.ClosedByGame());
}

TEST_F(ConnectionsTest, ABattleLostBeforeItsInformationIsJoinedAgain) {
    g_game->SetBattleID(kBattleId);
    m_server.Open(eSession_Battle);
    m_server.Disconnect();
    // The battle has an id but no information yet, so the loss must lead to a new connection on
    // the strength of the id alone.
    Frame();
    m_server.Accept();
    EXPECT_TRUE(game::CurrentLayer()->IsLoading());
    Start();
    EXPECT_TRUE(ViewOf(kHostId));
}

}  // namespace
