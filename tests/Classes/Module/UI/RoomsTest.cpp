/*
 * Plays the gate server towards the team room and the match room: pushes open a room, taps in it
 * produce requests, and the tests check those requests together with the dialogs and the loading
 * state. Much of it concerns waiting. A request to the gate starts a wait that blocks the room, an
 * answer ends or renews it, and about thirty seconds without one end it with a message. Time
 * passes only through the Run calls, so their sums decide on which side of that limit a check
 * falls. Dialogs have to be closed before the next tap is meant for the room.
 */
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Scenes.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Tools.h"
#include "engine/input/Input.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "tests/Classes/support/FakeGameServer.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using testing::SizeIs;

constexpr long long kOwnId = 7;
constexpr long long kMateId = 8;

// The name is the same for whoever is built here, the player included, so members differ by id
// alone. The status is left unset; callers that need a ready member set it themselves.
oMemberInfo Member(long long id) {
    oMemberInfo member;
    member.set_player_id(id);
    member.set_player_name("Mate");
    member.set_tank_id(101);
    member.set_skin_id(11);
    member.set_plan_id(1);
    member.set_head_board(1);
    return member;
}

class Rooms : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AccountInfo& account = g_gamedata->GetAccountInfo();
        account.account = kOwnId;
        account.level = 10;
        account.head_board = 1;
        for (const int tank : {101, 201}) g_gamedata->GetAccountTanks().AddTank(tank, kOwnedForGood);
        g_gamedata->GetSelectedTankInfo() = {.tank_id = 101, .skin_id = 11};
        // The rooms are opened by the server's pushes, so a test starts in a scene that is neither
        // of them.
        EnterScene("login");
        m_gate.Open(eSession_Gate);
    }

    void EnterTeamRoom(long long leader) {
        // Only the mate is listed as a member. Whether the player leads depends on the leader's id
        // alone, and that decides whether the room shows btn_match.
        oSERVER_MATCH_TEAM_INFO_PUSH push;
        push.set_team_leader(leader);
        *push.add_member_list() = Member(kMateId);
        m_gate.Send(SERVER_MATCH_TEAM_INFO_PUSH, push);
        Frame();
    }

    void EnterMatchRoom(long long leader, eMatchType type = single) {
        oSERVER_MATCH_LEADER_READY_PUSH push;
        push.set_code(ERROR_NO_ERROR);
        // Five and a half seconds ahead, so that a member's button reads "Prepared (5s)" right
        // after entry and has run out after six seconds.
        push.set_tick(g_gamedata->GetServerTick() + 5500);
        push.set_team_leader(leader);
        push.set_type(type);
        for (const long long id : {kOwnId, kMateId}) *push.add_member_list() = Member(id);
        m_gate.Send(SERVER_MATCH_LEADER_READY_PUSH, push);
        Frame();
    }

    /// The lobby's answer for a player whose team is in its match room already.
    /// The mate's status is the player's own.
    void Rejoin(long long leader, eMemberStatus ownStatus) {
        oSERVER_CREATE_TEAM_AWS answer;
        answer.set_code(ERROR_IN_TEAM);
        // The deadline lies well beyond the 30.5 seconds that ExpectTheWaitToEndWith lets pass, so
        // the room's countdown cannot be what ends the wait.
        answer.set_tick(g_gamedata->GetServerTick() + 50'000);
        answer.set_team_leader(leader);
        *answer.add_member_list() = Member(kOwnId);
        answer.mutable_member_list(0)->set_status(ownStatus);
        *answer.add_member_list() = Member(kMateId);
        answer.mutable_member_list(1)->set_status(ownStatus);
        m_gate.Send(SERVER_CREATE_TEAM_AWS, answer);
        ASSERT_TRUE(RunUntil([] { return game::InScene("match"); }));
        Frame();
    }

    static bool Waits() { return game::CurrentLayer()->IsLoading(); }

    /// As the leader of a team whose mate is ready.
    void AskForTheMatch() {
        EnterMatchRoom(kOwnId);
        oSERVER_MATCH_READY_PUSH isReady;
        *isReady.mutable_info() = Member(kMateId);
        // Without a ready mate the press below would only bring up the message that the team is
        // not prepared, and no request would go out.
        isReady.mutable_info()->set_status(member_ready);
        m_gate.Send(SERVER_MATCH_READY_PUSH, isReady);
        Tap("btn_match");
    }

    /// The wait that has just begun ends half a minute later, with the text.
    void ExpectTheWaitToEndWith(const char* text) {
        // The two checks bracket the limit: still waiting at 29 seconds, over by 30.5. The dialog
        // is then closed so that the caller can go on using the room.
        Run(29'000);
        EXPECT_TRUE(Waits());
        Run(1500);
        EXPECT_FALSE(Waits());
        ASSERT_TRUE(Shows(text));
        Tap("btn_yes");
    }

    void Say(int code, const std::string& words) {
        oSFPID_CHAT_AWS message;
        message.set_code(code);
        // The message carries the player's own id, so it arrives as the echo of his own words, or,
        // with an error code, as their refusal.
        message.set_id(kOwnId);
        message.mutable_chat()->set_chattype(eTeam);
        message.mutable_chat()->set_content(words);
        m_gate.Send(SFPID_CHAT_AWS, message);
    }

    test::FakeGameServer m_gate{*this};
};

TEST_F(Rooms, TheChatOutlivesARoomThatIsBuiltAnewAndKeepsThirtyLines) {
    EnterTeamRoom(kMateId);
    // The second push builds the room again while the first is still there; the chat below has to
    // work in the new one.
    EnterTeamRoom(kMateId);
    EXPECT_FALSE(FindShown("btn_match"));

    Tap("txt_input");
    engine::input().typeText("abcdefghijklmnopqrstuvwxyz and more");
    Tap("btn_send");
    // The field stops at 26 characters, so the text is cut right after the z.
    EXPECT_EQ(m_gate.Expect<oCFPID_CHAT_REQ>(CFPID_CHAT_REQ).chat().content(), "abcdefghijklmnopqrstuvwxyz");
    Say(ERROR_TEXT_SENSITIVE, "");
    EXPECT_TRUE(Shows("Your words contain improper vocabulary"));
    // One line is in the list already, and the loop adds 29, which makes the full 30. The line
    // after that empties the list and starts it again at one.
    for (int line = 2; line <= 30; ++line) Say(ERROR_NO_ERROR, "hello");
    EXPECT_EQ(FindShown("lsv_chat_list")->children().size(), 30u);
    Say(ERROR_NO_ERROR, "hello");
    EXPECT_EQ(FindShown("lsv_chat_list")->children().size(), 1u);
}

TEST_F(Rooms, AChatTextThatIsNotUtf8IsRefusedAndKept) {
    // The server could not parse such a message, and would close the gate connection for it.
    EnterTeamRoom(kMateId);
    Tap("txt_input");
    // The byte C3 opens a two-byte UTF-8 sequence, and the bracket after it is no continuation
    // byte, so the text is invalid.
    engine::input().typeText("ok \xC3(");
    Tap("btn_send");
    EXPECT_TRUE(Shows("Your words contain characters that cannot be sent"));
    Tap("btn_yes");
    auto* input = dynamic_cast<engine::TextField*>(FindShown("txt_input"));
    EXPECT_EQ(input->text(), "ok \xC3(");

    input->setText("ok");
    Tap("btn_send");
    EXPECT_EQ(m_gate.Expect<oCFPID_CHAT_REQ>(CFPID_CHAT_REQ).chat().content(), "ok");
}

TEST_F(Rooms, AnInvitationHeldDownWhileTheStatusesComeIsStillSent) {
    constexpr long long kFriendId = 9;
    Friends& friends = g_gamedata->GetAccountFriends();
    friends.AddFriend({.id = kFriendId, .name = "Friend", .tank_id = 101, .head_board = 1, .status = online});
    friends.SortFriendsByStatus();
    EnterTeamRoom(kOwnId);

    // The point is taken before the statuses arrive, because the release has to hit the same place
    // even if the list has been refreshed in between.
    const engine::Vec2 invite = FindShown("lsv_friends/pnl_friend/btn_invite")->worldBounds().centre();
    engine::input().touchDown(0, invite);
    Frame();
    oSERVER_REQUEST_FRIEND_STATUS_AWS statuses;
    statuses.add_info()->set_id(kFriendId);
    statuses.mutable_info(0)->set_status(online);
    m_gate.Send(SERVER_REQUEST_FRIEND_STATUS_AWS, statuses);
    engine::input().touchUp(0, invite);
    Frame();
    EXPECT_EQ(m_gate.Expect<oCLIENT_MATCH_REQUEST_FRIEND_REQ>(CLIENT_MATCH_REQUEST_FRIEND_REQ).friend_id(), kFriendId);
    EXPECT_TRUE(Shows("Friend"));
}

TEST_F(Rooms, TheGuideComesBeforeTheStartUntilItIsTurnedOff) {
    EnterTeamRoom(kOwnId);
    Tap("btn_match");
    EXPECT_TRUE(Shows("Introduction to chaos battle field"));
    Tap("btn_arrow_right");
    // Turning the guide's pages must not start anything yet; the request goes out only once the
    // guide is dismissed, and the flag then records that it stays off.
    EXPECT_TRUE(m_gate.TakeAll<oCLIENT_MATCH_LEADER_READY_REQ>(CLIENT_MATCH_LEADER_READY_REQ).empty());
    Tap("btn_no_display");
    m_gate.Expect<oCLIENT_MATCH_LEADER_READY_REQ>(CLIENT_MATCH_LEADER_READY_REQ);
    EXPECT_TRUE(engine::settings().flag("guide_single"));
}

TEST_F(Rooms, TheLeaderWaitsForHisTeamAndAMatchErrorFreesTheRoom) {
    EnterMatchRoom(kOwnId);
    Tap("btn_match");
    EXPECT_TRUE(Shows("Your team players haven't prepared well"));
    Tap("btn_yes");

    oSERVER_MATCH_READY_PUSH isReady;
    *isReady.mutable_info() = Member(kMateId);
    isReady.mutable_info()->set_status(member_ready);
    m_gate.Send(SERVER_MATCH_READY_PUSH, isReady);
    Tap("btn_match");
    EXPECT_EQ(m_gate.Expect<oCLIENT_MATCH_GAME_REQ>(CLIENT_MATCH_GAME_REQ).tank_id(), 101);
    EXPECT_TRUE(game::CurrentLayer()->IsLoading());

    // An answer with no field set counts as a failed match: it must report the error and also end
    // the wait that the request began.
    m_gate.Send(SERVER_MATCH_GAME_AWS, oSERVER_MATCH_GAME_AWS());
    EXPECT_TRUE(Shows("Match error"));
    EXPECT_FALSE(game::CurrentLayer()->IsLoading());
}

TEST_F(Rooms, TheLeaderAsksForOneMatchAtATime) {
    const auto pressMatch = [this] {
        // LoadedAll lifts the loading state, so the tap does reach the button. A count of zero
        // then shows that the game itself remembers an unanswered request, not merely that the
        // screen was blocked.
        oSERVER_MATCH_READY_PUSH isReady;
        *isReady.mutable_info() = Member(kMateId);
        isReady.mutable_info()->set_status(member_ready);
        m_gate.Send(SERVER_MATCH_READY_PUSH, isReady);
        game::CurrentLayer()->LoadedAll();  // as an answer that ends the room's wait would
        Tap("btn_match");
        Run(100);
        return m_gate.TakeAll<oCLIENT_MATCH_GAME_REQ>(CLIENT_MATCH_GAME_REQ).size();
    };
    EnterMatchRoom(kOwnId);
    EXPECT_EQ(pressMatch(), 1U);
    EXPECT_EQ(pressMatch(), 0U);
    // A new match room does not reset that memory, and neither does the status "match" below. Only
    // the failure lets the leader ask again.
    EnterMatchRoom(kOwnId);
    EXPECT_EQ(pressMatch(), 0U);

    oSERVER_MATCH_GAME_AWS answer;
    answer.set_status(match);
    m_gate.Send(SERVER_MATCH_GAME_AWS, answer);
    EXPECT_EQ(pressMatch(), 0U);
    answer.set_status(fail);
    m_gate.Send(SERVER_MATCH_GAME_AWS, answer);
    Tap("btn_yes");
    EXPECT_EQ(pressMatch(), 1U);
}

TEST_F(Rooms, AMatchAskedForInARoomLeftBeforeItsAnswerIsBoundedStill) {
    AskForTheMatch();
    EXPECT_THAT(m_gate.TakeAll<oCLIENT_MATCH_GAME_REQ>(CLIENT_MATCH_GAME_REQ), SizeIs(1));
    EnterScene("login");
    // The time limit runs on outside the room. After 31 seconds the request is given up without a
    // dialog in the login scene, and the next room may ask again.
    Run(31'000);
    EXPECT_FALSE(Shows("Match error"));
    AskForTheMatch();
    EXPECT_THAT(m_gate.TakeAll<oCLIENT_MATCH_GAME_REQ>(CLIENT_MATCH_GAME_REQ), SizeIs(1));
}

TEST_F(Rooms, TheGateGivesUpOnlyOnItsOwnWaitNotOnAWebRequestStillOut) {
    EnterTeamRoom(kOwnId);
    Tap("btn_back");
    EXPECT_THAT(m_gate.TakeAll<oCLIENT_LEAVE_TEAM_REQ>(CLIENT_LEAVE_TEAM_REQ), SizeIs(1));
    tcore::ISceneLayer* room = game::CurrentLayer();
    // A wait begun this way belongs to its caller and survives LoadedAll; only EndOwnWait with the
    // returned id ends it. The gate's limit must neither report nor close it.
    const int webWait = room->BeginOwnWait("");  // as a purchase made meanwhile would
    room->LoadedAll();                           // as the gate's answer would
    Run(31'000);
    EXPECT_FALSE(Shows("Abnormal network, please check it"));
    EXPECT_TRUE(Waits());
    room->EndOwnWait(webWait);
    EXPECT_FALSE(Waits());
}

TEST_F(Rooms, TheGateGivesUpOnlyOnTheWaitThatItBounds) {
    EnterTeamRoom(kOwnId);
    tcore::ISceneLayer* room = game::CurrentLayer();
    // Ended by the gate's answer, or by the layer for one that will not come.
    for (const auto endTheWait : {&tcore::ISceneLayer::Loaded, &tcore::ISceneLayer::LoadedAll}) {
        Tap("btn_back");
        EXPECT_THAT(m_gate.TakeAll<oCLIENT_LEAVE_TEAM_REQ>(CLIENT_LEAVE_TEAM_REQ), SizeIs(1));
        (room->*endTheWait)();
        Run(10'000);
        room->Loading("");  // another wait, begun by hand later
        // The gate's wait began 35 seconds ago by now, but it was ended. The one by hand is only
        // 25 seconds old, so a timer left over from the first would show itself here.
        Run(25'000);
        EXPECT_FALSE(Shows("Abnormal network, please check it"));
        EXPECT_TRUE(Waits());
        room->Loaded();
    }
}

TEST_F(Rooms, ARejoinedRoomWaitsOnlyWhenThePlayerIsReadyAndNotForEver) {
    struct Case {
        long long leader;
        eMemberStatus status;
    };
    for (const Case& rejoined :
         {Case{kOwnId, not_ready}, Case{kMateId, not_ready}, Case{kOwnId, member_ready}, Case{kMateId, member_ready}}) {
        SCOPED_TRACE(tools::Format("leader %lld, status %d", rejoined.leader, rejoined.status));
        // Leaving for the login scene first matters, as Rejoin waits for the match scene and would
        // otherwise find the previous round's room.
        EnterScene("login");
        Rejoin(rejoined.leader, rejoined.status);
        if (rejoined.status == not_ready) {
            EXPECT_FALSE(Waits());
            Tap("btn_back");
            EXPECT_THAT(m_gate.TakeAll<oCLIENT_LEAVE_TEAM_REQ>(CLIENT_LEAVE_TEAM_REQ), SizeIs(1));
            continue;
        }
        // The answer that nobody sends is waited for half a minute; then the room can be used.
        EXPECT_TRUE(Waits());
        ExpectTheWaitToEndWith("Match error");
        Tap("btn_match");
        // The same button means different things: a leader asks for the match again, while a
        // member who is ready takes his readiness back.
        if (rejoined.leader == kOwnId) {
            EXPECT_THAT(m_gate.TakeAll<oCLIENT_MATCH_GAME_REQ>(CLIENT_MATCH_GAME_REQ), SizeIs(1));
        } else {
            EXPECT_THAT(m_gate.TakeAll<oCLIENT_MATCH_CANCEL_REQ>(CLIENT_MATCH_CANCEL_REQ), SizeIs(1));
        }
    }
}

TEST_F(Rooms, EachAnswerAboutTheMatchRenewsItsWaitAndAMatchThatNeverComesEndsIt) {
    AskForTheMatch();
    ASSERT_TRUE(Waits());

    oSERVER_MATCH_GAME_AWS answer;
    answer.set_code(ERROR_NO_ERROR);
    for (const eMatchStatus status : {match, scene}) {
        // Twice 20 seconds exceed the limit of 30, so the room can still be waiting only if each
        // answer has started the time anew.
        Run(20'000);
        answer.set_status(status);
        m_gate.Send(SERVER_MATCH_GAME_AWS, answer);
        Frame();
        EXPECT_TRUE(Waits());
    }
    ExpectTheWaitToEndWith("Match error");
    Tap("btn_back");
    EXPECT_THAT(m_gate.TakeAll<oCLIENT_LEAVE_TEAM_REQ>(CLIENT_LEAVE_TEAM_REQ), SizeIs(1));
}

TEST_F(Rooms, ABattleThatCannotBeReachedIsWaitedForHalfAMinute) {
    AskForTheMatch();
    oSERVER_MATCH_GAME_AWS answer;
    answer.set_code(ERROR_NO_ERROR);
    answer.set_status(success);
    answer.set_match_id(3);
    answer.set_ip("127.0.0.1");
    // The test opens no battle server at this local port. The match itself was found, so the
    // failure has to be reported as a network problem and not as a match error.
    answer.set_port(1);
    m_gate.Send(SERVER_MATCH_GAME_AWS, answer);
    ExpectTheWaitToEndWith("Abnormal network, please check it");
    EXPECT_FALSE(Shows("Match error"));
    Tap("btn_back");
    EXPECT_THAT(m_gate.TakeAll<oCLIENT_LEAVE_TEAM_REQ>(CLIENT_LEAVE_TEAM_REQ), SizeIs(1));
}

TEST_F(Rooms, AGateThatNeverAnswersIsWaitedForHalfAMinute) {
    EnterTeamRoom(kOwnId);
    Tap("btn_back");
    EXPECT_THAT(m_gate.TakeAll<oCLIENT_LEAVE_TEAM_REQ>(CLIENT_LEAVE_TEAM_REQ), SizeIs(1));
    ExpectTheWaitToEndWith("Abnormal network, please check it");
    // The second tap shows that the room is usable again and that the earlier unanswered request
    // does not hold back a new one.
    Tap("btn_back");
    EXPECT_THAT(m_gate.TakeAll<oCLIENT_LEAVE_TEAM_REQ>(CLIENT_LEAVE_TEAM_REQ), SizeIs(1));
}

TEST_F(Rooms, WhatComesAfterTheRoomsHaveGoneLeavesTheNextSceneFree) {
    EnterTeamRoom(kOwnId);
    EnterMatchRoom(kMateId);
    EnterScene("login");
    // These messages belong to rooms that no longer exist. They must neither bring a room back nor
    // start a wait that nothing in the login scene would end.
    oSERVER_MATCH_GAME_AWS matching;
    matching.set_code(ERROR_NO_ERROR);
    matching.set_status(match);
    m_gate.Send(SERVER_MATCH_GAME_AWS, matching);
    oSERVER_LEAVE_TEAM_PUSH leaving;
    leaving.set_player_id(kMateId);
    m_gate.Send(SERVER_LEAVE_TEAM_PUSH, leaving);
    m_gate.Send(SERVER_MATCH_TEAM_ADD_PUSH, oSERVER_MATCH_TEAM_ADD_PUSH());
    Say(ERROR_NO_ERROR, "hello");
    Run(2000);
    EXPECT_TRUE(game::InScene("login"));
    EXPECT_FALSE(game::CurrentLayer()->IsLoading());
}

TEST_F(Rooms, BeingReadyLocksAMemberInAndTheCountdownEndsTheButton) {
    EnterMatchRoom(kMateId);
    EXPECT_TRUE(Shows("Prepared (5s)"));
    oSERVER_MATCH_READY_AWS answer;
    answer.set_code(ERROR_NO_ERROR);
    answer.set_type(ready_ok);
    m_gate.Send(SERVER_MATCH_READY_AWS, answer);
    // Once the server has confirmed the member as ready, he cannot leave, so the tap must send
    // nothing.
    Tap("btn_back");
    EXPECT_TRUE(m_gate.TakeAll<oCLIENT_LEAVE_TEAM_REQ>(CLIENT_LEAVE_TEAM_REQ).empty());

    Run(6000);
    EXPECT_TRUE(Shows("The preparation is canceled"));
    EXPECT_FALSE(dynamic_cast<engine::Button*>(FindShown("btn_match"))->isEnabled());
}

TEST_F(Rooms, OnlyAnExpeditionRefusesDamagedTanks) {
    g_gamedata->GetAccountTanks().damaged_tanks[201] = {201};
    // The expedition has to come first: it must leave the selection at 101, whereas the second
    // round changes it to 201.
    for (const eMatchType type : {expedition, single}) {
        EnterMatchRoom(kMateId, type);
        TapAt(FindShown("lsv_tank")->children().at(0)->children().at(1)->worldBounds().centre());
        EXPECT_EQ(g_gamedata->GetSelectedTankInfo().tank_id, type == expedition ? 101 : 201);
    }
}

}  // namespace
