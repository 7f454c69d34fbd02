/*
 * Plays teams through the gate with several logged-in players: invitation, joining, chat,
 * readiness, leaving and reconnecting. A request goes out on one player's connection, and the
 * tests look at the answer there and at the pushes that reach the others. Messages stay queued in
 * a Wire until taken, so a check that nothing came relies on earlier messages of that id having
 * been taken. Losing a connection has different results before and in the match room.
 */
#include "tests/server/gate/GateTest.h"

namespace {

using namespace std::chrono_literals;
using test::Player;

class GateTeams : public test::GateTest {
protected:
    static void Say(Player& sender, const std::string& text) {
        oCFPID_CHAT_REQ request;
        request.mutable_chat()->set_chattype(eTeam);
        request.mutable_chat()->set_content(text);
        sender.gate->Send(CFPID_CHAT_REQ, request);
    }

    static std::int64_t Leaver(Player& witness) {
        return witness.gate->Take<oSERVER_LEAVE_TEAM_PUSH>(SERVER_LEAVE_TEAM_PUSH).player_id();
    }

    // The base constructor has started the server before these log in, and both connections close
    // before the base takes the server down.
    Player m_ann = LogIn("Ann");
    Player m_bob = LogIn("Bob");
};

TEST_F(GateTeams, GatherByInvitationUntilTheRoomIsFull) {
    Player cy = LogIn("Cy");
    ASSERT_EQ(CreateTeam(m_ann, single).code(), ERROR_NO_ERROR);
    EXPECT_EQ(Accept(m_bob, m_ann), ERROR_TEAM_FINISHED) << "without an invitation";
    ASSERT_EQ(Invite(m_ann, m_bob.id), ERROR_NO_ERROR);
    ASSERT_EQ(Invite(m_ann, cy.id), ERROR_NO_ERROR);
    const auto invitation = m_bob.gate->Take<oSERVER_MATCH_REQUEST_FRIEND_PUSH>(SERVER_MATCH_REQUEST_FRIEND_PUSH);
    EXPECT_EQ(invitation.request_id(), m_ann.id);
    EXPECT_EQ(invitation.request_name(), "Ann");

    ASSERT_EQ(Accept(m_bob, m_ann), ERROR_NO_ERROR);
    const auto room = m_bob.gate->Take<oSERVER_MATCH_TEAM_INFO_PUSH>(SERVER_MATCH_TEAM_INFO_PUSH);
    EXPECT_EQ(room.team_leader(), m_ann.id);
    ASSERT_EQ(room.member_list_size(), 1) << "a game is not told of itself";
    EXPECT_EQ(room.member_list(0).player_name(), "Ann");
    EXPECT_EQ(m_ann.gate->Take<oSERVER_MATCH_TEAM_ADD_PUSH>(SERVER_MATCH_TEAM_ADD_PUSH).member_info().player_id(),
              m_bob.id);
    EXPECT_EQ(Invite(m_bob, cy.id), ERROR_NOT_TEAM_LEADER);

    // A bot needs no Accept: the invitation alone makes it join, ready from the start.
    const std::int64_t bot = NearbyBot(m_ann);
    ASSERT_EQ(Invite(m_ann, bot), ERROR_NO_ERROR);
    const oMemberInfo joined = m_bob.gate->Take<oSERVER_MATCH_TEAM_ADD_PUSH>(SERVER_MATCH_TEAM_ADD_PUSH).member_info();
    EXPECT_EQ(joined.player_id(), bot);
    EXPECT_EQ(joined.status(), member_ready);
    // Ann, Bob and the bot fill the three places, so Cy's earlier invitation does not help: it
    // reserves nothing.
    EXPECT_EQ(Accept(cy, m_ann), ERROR_OVER_RANGE);
}

TEST_F(GateTeams, LoseAMemberWhoGoesAndEndWithTheirLeader) {
    CreateTeam(m_ann, team);
    Invite(m_ann, m_bob.id);
    Accept(m_bob, m_ann);
    // Closing the socket is all Bob does; Pass gives the server its turn to notice and to remove
    // him, as the match room is not reached yet.
    m_bob.gate.reset();
    Pass({});
    EXPECT_EQ(Leaver(m_ann), m_bob.id);
    EXPECT_EQ(Invite(m_ann, m_bob.id), ERROR_FRIEND_OFFLINE);

    ReturnToGate(m_bob);
    PairUp(m_ann, m_bob, team);
    m_ann.gate->Send(CLIENT_LEAVE_TEAM_REQ, oCLIENT_LEAVE_TEAM_REQ());
    EXPECT_EQ(m_ann.gate->Take<oSERVER_LEAVE_TEAM_AWS>(SERVER_LEAVE_TEAM_AWS).code(), ERROR_NO_ERROR);
    // The leader gets an answer and no push; the push naming Ann goes to Bob, whose team is gone
    // with her.
    EXPECT_FALSE(m_ann.gate->Has(SERVER_LEAVE_TEAM_PUSH));
    EXPECT_EQ(Leaver(m_bob), m_ann.id);
    EXPECT_EQ(GetReady(m_bob), ERROR_NOT_IN_TEAM);
}

TEST_F(GateTeams, ChatAmongThemselves) {
    const Player stranger = LogIn("Cy");
    PairUp(m_ann, m_bob, team);
    Say(m_bob, "Left flank");
    for (const Player* listener : {&m_ann, &m_bob}) {
        const auto message = listener->gate->Take<oSFPID_CHAT_AWS>(SFPID_CHAT_AWS);
        EXPECT_EQ(message.code(), ERROR_NO_ERROR);
        EXPECT_EQ(message.name(), "Bob");
        EXPECT_EQ(message.chat().content(), "Left flank");
    }
    Say(m_bob, "You IDIOT");
    EXPECT_EQ(m_bob.gate->Take<oSFPID_CHAT_AWS>(SFPID_CHAT_AWS).code(), ERROR_TEXT_SENSITIVE);
    EXPECT_FALSE(m_ann.gate->Has(SFPID_CHAT_AWS));
    EXPECT_FALSE(stranger.gate->Has(SFPID_CHAT_AWS));
}

TEST_F(GateTeams, ShowEachOtherTheirChoiceAndReadiness) {
    constexpr int kNoSuchTank = 9999;
    EXPECT_EQ(PairUp(m_ann, m_bob, team).member_list_size(), 2);
    const auto takeState = [this] {
        return m_ann.gate->Take<oSERVER_MATCH_READY_PUSH>(SERVER_MATCH_READY_PUSH).info();
    };

    // An unknown tank is no error: the request is accepted, but the room is shown some other tank,
    // with a skin.
    EXPECT_EQ(GetReady(m_bob, select_info, kNoSuchTank), ERROR_NO_ERROR);
    const oMemberInfo choosing = takeState();
    EXPECT_EQ(choosing.status(), not_ready);
    EXPECT_NE(choosing.tank_id(), kNoSuchTank);
    EXPECT_NE(choosing.skin_id(), 0);

    EXPECT_EQ(GetReady(m_bob), ERROR_NO_ERROR);
    EXPECT_EQ(takeState().status(), member_ready);
    EXPECT_EQ(GetReady(m_bob, select_info), ERROR_HAD_READY);
    m_bob.gate->Send(CLIENT_MATCH_GAME_REQ, oCLIENT_MATCH_GAME_REQ());
    EXPECT_EQ(m_bob.gate->Take<oSERVER_MATCH_GAME_AWS>(SERVER_MATCH_GAME_AWS).code(), ERROR_NOT_TEAM_LEADER);

    // Cancelling takes back Bob's readiness, so the leader's request for a match stays unanswered.
    m_bob.gate->Send(CLIENT_MATCH_CANCEL_REQ, oCLIENT_MATCH_CANCEL_REQ());
    EXPECT_EQ(m_ann.gate->Take<oSERVER_MATCH_CANCEL_PUSH>(SERVER_MATCH_CANCEL_PUSH).player_id(), m_bob.id);
    m_ann.gate->Send(CLIENT_MATCH_GAME_REQ, oCLIENT_MATCH_GAME_REQ());
    EXPECT_FALSE(m_ann.gate->Has(SERVER_MATCH_GAME_AWS)) << "while a member is not ready";
}

TEST_F(GateTeams, KeepALostMembersPlaceInTheMatchRoomUnlessAllAreGone) {
    const auto room = PairUp(m_ann, m_bob, team);
    m_bob.gate.reset();
    ReturnToGate(m_bob);
    // CreateTeam serves as a probe: its refusal describes the room Bob is still in, with Ann as
    // leader, the same tick and two members.
    const auto answer = CreateTeam(m_bob, single);
    EXPECT_EQ(answer.code(), ERROR_IN_TEAM);
    EXPECT_EQ(answer.team_leader(), m_ann.id);
    EXPECT_EQ(answer.tick(), room.tick());
    EXPECT_EQ(answer.member_list_size(), 2);

    m_ann.gate.reset();
    m_bob.gate.reset();
    // With nobody connected the room does not outlast these two minutes, and Bob can then create a
    // team of his own.
    Pass(2min);
    ReturnToGate(m_bob);
    EXPECT_EQ(CreateTeam(m_bob, single).code(), ERROR_NO_ERROR);
}

TEST_F(GateTeams, AreRefusedAModeThatIsNotOpenToThem) {
    EXPECT_EQ(CreateTeam(m_ann, static_cast<eMatchType>(77)).code(), ERROR_PARAM);
    EXPECT_EQ(CreateTeam(m_ann, plot, 999'999).code(), ERROR_PARAM);
    EXPECT_EQ(CreateTeam(m_ann, expedition, 3).code(), ERROR_EXPEDITION_INFO);
    // The accounts stay over a restart, so it takes a new name to get one made under the fresh
    // preset; single is open to it and boss is not.
    Restart(server::Preset::Fresh);
    Player newcomer = LogIn("Cy");
    EXPECT_EQ(CreateTeam(newcomer, boss).code(), ERROR_LEVEL_NOT_ENOUGH);
    EXPECT_EQ(CreateTeam(newcomer, single).code(), ERROR_NO_ERROR);
}

}  // namespace
