/*
 * Runs the game's connection against a fake server and checks the exact bytes and events that pass
 * between them. The fixture registers handlers that write each player id and session event into
 * lists; a test sends bytes, runs the core until a list shows the expected entry, and then
 * compares the whole list. Broken input has to show up as failed checks and, depending on its
 * kind, either be skipped or end the session. The last test uses another fixture and finds out
 * which message ids have a handler.
 */
#include "Module/Connection/Connection.h"

#include "Proto/Framework.pb.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "tests/Classes/support/FakeGameServer.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

// Message 30004, whose field 1 is a player id.
const std::string kEmpty = "\x06\0\0\0\x34\x75"s;
// A frame starts with its length in four bytes, lowest first, which counts the whole frame: 4 for
// itself, 2 for the id and 2 for the body make 8. The id follows, also lowest byte first: 34 75 is
// 0x7534, or 30004. In the body, 08 announces field 1 as a varint and 01 is its value. The s
// suffix is needed because a plain literal would end at its first zero byte.
const std::string kPlayer1 = "\x08\0\0\0\x34\x75\x08\x01"s;
const std::string kPlayer2 = "\x08\0\0\0\x34\x75\x08\x02"s;

class ConnectionTest : public test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Has to come before the lines below, which already use g_connection.
        m_connection.Initialize(g_core);
        g_connection->Register(SERVER_LEAVE_TEAM_PUSH, HANDLER(ConnectionTest::OnPlayerLeft));
        g_core->RegisterEvent(EVENT_SESSION_CONNECTED, HANDLER(ConnectionTest::OnConnected));
        g_core->RegisterEvent(EVENT_SESSION_CONNECT_FAILED, HANDLER(ConnectionTest::OnFailed));
        g_core->RegisterEvent(EVENT_SESSION_DISCONNECTED, HANDLER(ConnectionTest::OnDisconnected));
    }

    void OnPlayerLeft(tcore::ICore*, ISession* session, const oSERVER_LEAVE_TEAM_PUSH& push) {
        m_players.push_back(push.player_id());
        // The id is noted before the session closes, so the message that causes the close still
        // counts.
        if (m_closeOnMessage) session->Close();
    }
    void OnConnected(tcore::ICore*, ISession*) { m_events.push_back("connected"); }
    void OnFailed(tcore::ICore*, ISession*) { m_events.push_back("failed"); }
    void OnDisconnected(tcore::ICore*, ISession*) { m_events.push_back("disconnected"); }

    bool AwaitPlayers(std::size_t count) {
        // More messages than asked for also end the wait, so tests compare the full list
        // afterwards to catch a surplus.
        return RunUntil([&] { return m_players.size() >= count; });
    }
    bool AwaitEvent(const char* event) {
        // Only the latest event counts. An old "disconnected" would satisfy a second wait at once
        // if no other event had been noted since.
        return RunUntil([&] { return !m_events.empty() && m_events.back() == event; });
    }

    game::Connection m_connection;
    test::FakeGameServer m_server{*this};
    std::vector<long long> m_players;
    std::vector<std::string> m_events;
    bool m_closeOnMessage = false;
};

TEST_F(ConnectionTest, DeliversJoinedSplitAndEmptyFramesInOrder) {
    m_server.Open(eSession_Gate);
    // The first 14 bytes are two whole frames; the last 3 end inside the length field of the
    // third, so not even its size is known yet.
    m_server.SendBytes(kPlayer1 + kEmpty + kPlayer2.substr(0, 3));
    ASSERT_TRUE(AwaitPlayers(2));
    for (const char byte : kPlayer2.substr(3)) {
        // The empty message was delivered too, and its unset player id reads as 0. The third must
        // not appear before its last byte has been sent.
        EXPECT_THAT(m_players, ElementsAre(1, 0));
        m_server.SendBytes({&byte, 1});
    }
    ASSERT_TRUE(AwaitPlayers(3));
    EXPECT_THAT(m_players, ElementsAre(1, 0, 2));
}

TEST_F(ConnectionTest, SkipsMalformedAndUnknownMessagesAndStaysUp) {
    // The length of 7 is correct, but the body ends after the tag of field 1, so the message
    // cannot be parsed.
    const std::string truncatedField = "\x07\0\0\0\x34\x75\x08"s;
    // The length bytes give 0x20000, which is 131,072 with the six header bytes included. Nothing
    // handles id 0xffff.
    const std::string largestUnknown = "\0\0\x02\0\xff\xff"s + std::string(131'072 - 6, 'x');
    m_server.Open(eSession_Gate);
    m_server.SendBytes(kPlayer1 + truncatedField);
    ASSERT_TRUE(AwaitPlayers(1));
    m_server.SendBytes(largestUnknown + kPlayer2);
    // Player 2 arrives only if the big frame was skipped by exactly its length; one byte off and
    // the next header would be misread.
    ASSERT_TRUE(AwaitPlayers(2));
    EXPECT_THAT(m_players, ElementsAre(1, 2));
    // The two bad messages together raise a single failed check.
    EXPECT_THAT(m_checks.Take(), SizeIs(1));
    EXPECT_THAT(m_events, ElementsAre("connected"));
}

TEST_F(ConnectionTest, AnImpossibleLengthEndsTheConnection) {
    m_server.Open(eSession_Gate);
    // A length of 5 is less than the six bytes of the header. Since the start of the next frame
    // can no longer be told, the valid frame behind it must not be delivered either.
    m_server.SendBytes("\x05\0\0\0\x34\x75"s + kPlayer1);
    ASSERT_TRUE(AwaitEvent("disconnected"));
    EXPECT_THAT(m_checks.Take(), SizeIs(1));

    m_server.Open(eSession_Gate);
    // The length is 0x80000000, which is negative when read as a signed 32-bit number. The zeros
    // behind it give the reader plenty of data to go on with if it accepted that length.
    m_server.SendBytes("\0\0\0\x80\x34\x75"s + std::string(140'000, '\0'));
    ASSERT_TRUE(AwaitEvent("disconnected"));
    m_checks.Take();
    EXPECT_THAT(m_players, IsEmpty());
    EXPECT_EQ(g_connection->QuerySession(eSession_Gate), nullptr);
}

TEST_F(ConnectionTest, ClosingFromAHandlerDropsTheFramesBehind) {
    // Both frames go out in one piece, so the second may already have been received when the
    // handler closes the session.
    m_closeOnMessage = true;
    m_server.Open(eSession_Login);
    m_server.SendBytes(kPlayer1 + kPlayer2);
    ASSERT_TRUE(RunUntil([&] { return m_server.ClosedByGame(); }));
    EXPECT_THAT(m_players, ElementsAre(1));
    EXPECT_THAT(m_events, ElementsAre("connected", "disconnected"));
}

TEST_F(ConnectionTest, SendsFramesOnlyWhileConnected) {
    oCLIENT_MATCH_REQUEST_FRIEND_REQ invite;
    invite.set_friend_id(300);
    g_connection->Connect(m_server.kHost, m_server.Port(), eSession_Gate);
    // A message sent before the connection is up is refused, not queued: the bytes compared below
    // contain the invitation only once.
    EXPECT_FALSE(g_connection->Send(eSession_Gate, CLIENT_MATCH_REQUEST_FRIEND_REQ, invite));

    m_server.Accept();
    ASSERT_TRUE(AwaitEvent("connected"));
    EXPECT_TRUE(g_connection->Send(eSession_Gate, CLIENT_LEAVE_TEAM_REQ, oCLIENT_LEAVE_TEAM_REQ()));
    EXPECT_TRUE(g_connection->Send(eSession_Gate, CLIENT_MATCH_REQUEST_FRIEND_REQ, invite));
    // The first frame is a bare header, as an empty message has no body. In the second, 300
    // becomes the varint ac 02: 44 in the low seven bits plus 2 times 128.
    const std::string expected = "\x06\0\0\0\x33\x75"s + "\x09\0\0\0\x34\x75\x08\xac\x02"s;
    std::string received;
    // The bytes may come in several pieces, so they are gathered until enough are there.
    ASSERT_TRUE(RunUntil([&] { return (received += m_server.TakeBytes()).size() >= expected.size(); }));
    EXPECT_EQ(received, expected);
}

TEST_F(ConnectionTest, AMessageTooLargeForTheStackOnlyEndsTheConnection) {
    oCFPID_CHAT_REQ request;
    // The text is 16 MiB long. The server must not see even the beginning of the frame.
    request.mutable_chat()->set_content(std::string(16 << 20, 'a'));
    m_server.Open(eSession_Gate)->SendProto(CFPID_CHAT_REQ, request);
    ASSERT_TRUE(AwaitEvent("disconnected"));
    m_checks.Take();
    EXPECT_THAT(m_server.TakeBytes(), IsEmpty());
}

TEST_F(ConnectionTest, TheNewerSessionOfATypeKeepsItsPlace) {
    test::FakeGameServer second(*this);
    m_server.Open(eSession_Battle);
    const ISession* newer = second.Open(eSession_Battle);
    // The older session goes down after the newer one has taken its place. Its end must clear only
    // its own entry, or the type would be left without a session.
    m_server.Disconnect();
    ASSERT_TRUE(AwaitEvent("disconnected"));
    EXPECT_EQ(g_connection->QuerySession(eSession_Battle), newer);
    EXPECT_THAT(m_checks.Take(), SizeIs(2));
}

TEST_F(ConnectionTest, OfTwoSessionsAskedForBeforeEitherIsUpOnlyTheLaterReportsItself) {
    test::FakeGameServer later(*this);
    g_connection->Connect(m_server.kHost, m_server.Port(), eSession_Battle);
    g_connection->Connect(later.kHost, later.Port(), eSession_Battle);
    // The earlier connection is accepted first, and still it is the one that the game closes.
    m_server.Accept();
    later.Accept();
    ASSERT_TRUE(RunUntil([&] { return m_server.ClosedByGame(); }));
    // Leaves time for a late event of the dropped session, which must report neither its start nor
    // its end.
    Run(100);
    EXPECT_THAT(m_events, ElementsAre("connected"));
    ASSERT_TRUE(g_connection->QuerySession(eSession_Battle));
    // The message itself does not matter. Its bytes have to reach the second server, which shows
    // whose session is registered.
    g_connection->Send(eSession_Battle, SERVER_LEAVE_TEAM_PUSH, oSERVER_LEAVE_TEAM_PUSH());
    Run(100);
    EXPECT_FALSE(later.TakeBytes().empty());
}

TEST_F(ConnectionTest, ReportsARefusedConnection) {
    m_server.StopListening();
    g_connection->Connect(m_server.kHost, m_server.Port(), eSession_Login);
    ASSERT_TRUE(AwaitEvent("failed"));
    EXPECT_EQ(g_connection->QuerySession(eSession_Login), nullptr);
}

/// Receives nothing: it only finds out whether an id has a handler already.
struct Probe : IConnection::IHandle {
    void OnMessage(tcore::ICore*, ISession*, const void*, int) override {}
};

using Dispatch = test::GameTest;

TEST_F(Dispatch, TheModulesHandleEachServerMessageThatTheyRead) {
    const char* kHandled[] = {
        // framework
        "SFPID_GATE_INFO_PUSH", "SFPID_LOGIN_AWS", "SFPID_TICK_SYNC_AWS", "SFPID_STATE_MOVE_PUSH",
        "SFPID_STATE_MOVE_CORRECT_PUSH", "SFPID_CHAT_AWS",
        // teams and matching
        "SERVER_MATCH_GAME_AWS", "SERVER_CREATE_TEAM_AWS", "SERVER_LEAVE_TEAM_AWS", "SERVER_LEAVE_TEAM_PUSH",
        "SERVER_MATCH_REQUEST_FRIEND_AWS", "SERVER_MATCH_REQUEST_FRIEND_PUSH", "SERVER_MATCH_TEAM_INFO_PUSH",
        "SERVER_MATCH_CANCEL_PUSH", "SERVER_MATCH_READY_PUSH", "SERVER_MATCH_READY_AWS", "SERVER_MATCH_CANCEL_AWS",
        "SERVER_MATCH_RECV_FRIEND_AWS", "SERVER_REQUEST_FRIEND_STATUS_AWS", "SERVER_MATCH_LEADER_READY_PUSH",
        "SERVER_MATCH_TEAM_ADD_PUSH", "SERVER_REQUEST_NEARBY_FRIENDS_AWS",
        // battle
        "SERVER_GAME_INFO", "SERVER_GAME_END_PUSH", "SERVER_GAME_ALREADY_OVER", "SERVER_GAME_SETTLEMENT",
        "SERVER_FIRE_PUSH", "SERVER_BULLET_HIT_PUSH", "SERVER_DEATH_PUSH", "SERVER_RELIVE_PUSH",
        "SERVER_EXPEDITION_RELIVE_PUSH", "SERVER_ATTR_CHANGE_PUSH", "SERVER_BUFF_PUSH", "SERVER_BUFF_END_PUSH",
        "SERVER_BUFF_LIST_PUSH", "SERVER_ENERGY_RECOVER", "SERVER_HP_RECOVER", "SERVER_CAST_SKILL_AWS",
        "SERVER_CHANGE_TARGET_PUSH", "SERVER_MONSTER_PUSH", "SERVER_MONSTER_DEATH_PUSH", "SERVER_TRACE_TEST",
        "SERVER_WARNING_PUSH", "SERVER_CREATE_PROP_PUSH", "SERVER_PROP_LIST_PUSH", "SERVER_PICK_PROP_PUSH",
        "SERVER_DEATH_MONSTER_INFO", "SERVER_LEAVE_PLOT_AWS", "SERVER_KPI_PUSH",
        // friends
        "SERVER_ADD_FRIEND_REQ_LIST", "SERVER_FRIEND_AGREE_PUSH", "SERVER_FRIEND_REQ_ERROR", "SERVER_DEL_FRIEND_AWS"};

    // A second handler of an id is refused with a failed check, which tells the ids that have one.
    std::vector<std::string> handled;
    for (const auto* ids :
         {SFPID_descriptor(), MatchServerID_descriptor(), BattleServerID_descriptor(), ServerFriend_descriptor()}) {
        // Starts at 1 to leave out the first entry of each enum. A free id keeps its Probe, so a
        // number that came up again later would count as handled.
        for (int i = 1; i < ids->value_count(); ++i) {
            g_connection->Register(static_cast<short>(ids->value(i)->number()), std::make_unique<Probe>());
            if (!m_checks.Take().empty()) handled.push_back(ids->value(i)->name());
        }
    }
    // Fails on a lost handler as well as on an additional one, so the list has to change along
    // with the modules.
    EXPECT_THAT(handled, UnorderedElementsAreArray(kHandled));
}

}  // namespace
