/*
 * Follows friendships between two logged-in players, and between a player and a bot, through the
 * messages of the gate. Ask and Answer send one side's part and do not wait for a reply; Outcome,
 * StatusOf and Askers read what has come of it. The tests go from request to agreement, status and
 * deletion, and check that both sides hear of it. A request must also outlive a restart of the
 * server.
 */
#include <gmock/gmock.h>

#include "tests/server/gate/GateTest.h"

namespace {

using test::Player;

class GateFriends : public test::GateTest {
protected:
    static void Ask(Player& asker, std::int64_t other) {
        oCLIENT_FRIEND_REQ request;
        request.set_target(other);
        asker.gate->Send(CLIENT_FRIEND_REQ, request);
    }

    static void Answer(Player& asked, const Player& asker, eAgreeState state) {
        oCLIENT_AGREE_REQ request;
        request.set_from_id(asker.id);
        request.set_state(state);
        asked.gate->Send(CLIENT_AGREE_REQ, request);
    }

    static oSERVER_FRIEND_AGREE_PUSH Outcome(Player& player) {
        return player.gate->Take<oSERVER_FRIEND_AGREE_PUSH>(SERVER_FRIEND_AGREE_PUSH);
    }

    // Has no value when the answer is empty, which is how the server replies about someone who is
    // not a friend. The one asked about comes first, the one who asks second.
    static std::optional<eFriendStatus> StatusOf(std::int64_t other, Player& asker) {
        oCLIENT_REQUEST_FRIEND_STATUS_REQ request;
        request.add_friend_list(other);
        asker.gate->Send(CLIENT_REQUEST_FRIEND_STATUS_REQ, request);
        const auto answer = asker.gate->Take<oSERVER_REQUEST_FRIEND_STATUS_AWS>(SERVER_REQUEST_FRIEND_STATUS_AWS);
        return answer.info().empty() ? std::nullopt : std::optional(answer.info(0).status());
    }

    /// The names on the lists of requests that have come.
    static std::vector<std::string> Askers(Player& asked) {
        std::vector<std::string> names;
        // Takes the lists until none is left, so a name sent on two lists would appear twice in
        // the result.
        while (asked.gate->Has(SERVER_ADD_FRIEND_REQ_LIST)) {
            const auto list = asked.gate->Take<oSERVER_ADD_FRIEND_REQ_LIST>(SERVER_ADD_FRIEND_REQ_LIST);
            for (const oFriendAdd& request : list.add()) names.push_back(request.name());
        }
        return names;
    }

    Player m_ann = LogIn("Ann");
    Player m_bob = LogIn("Bob");
};

TEST_F(GateFriends, AreMadeWatchedAndDeleted) {
    EXPECT_EQ(StatusOf(m_bob.id, m_ann), std::nullopt);
    Ask(m_ann, m_bob.id);
    // Asking twice must still leave one entry for Bob.
    Ask(m_ann, m_bob.id);
    EXPECT_THAT(Askers(m_bob), testing::Contains("Ann").Times(1));
    Answer(m_bob, m_ann, agree);
    // Each side is sent the details of the other one, so Ann looks for Bob's name and Bob for
    // Ann's.
    EXPECT_THAT(Outcome(m_ann).friend_detail(), testing::HasSubstr("\"Bob\""));
    EXPECT_THAT(Outcome(m_bob).friend_detail(), testing::HasSubstr("\"Ann\""));
    Ask(m_ann, m_bob.id);
    EXPECT_EQ(m_ann.gate->Take<oSERVER_FRIEND_REQ_ERROR>(SERVER_FRIEND_REQ_ERROR).code(), ERROR_FRIEND_EXIST);

    EXPECT_EQ(StatusOf(m_bob.id, m_ann), online);
    CreateTeam(m_bob, single);
    // Calling the team to get ready is enough to count as in_game; no battle has been entered yet.
    m_bob.gate->Send(CLIENT_MATCH_LEADER_READY_REQ, oCLIENT_MATCH_LEADER_READY_REQ());
    EXPECT_EQ(StatusOf(m_bob.id, m_ann), in_game);
    m_bob.gate.reset();
    // No time has to pass, but Pass pumps the server even for zero, which lets it notice the
    // closed connection.
    Pass({});
    EXPECT_EQ(StatusOf(m_bob.id, m_ann), offline);

    // Bob has to be connected again to be told of the deletion.
    ReturnToGate(m_bob);
    oCLIENT_DEL_FRIEND_REQ deletion;
    deletion.set_target(m_bob.id);
    m_ann.gate->Send(CLIENT_DEL_FRIEND_REQ, deletion);
    EXPECT_EQ(m_ann.gate->Take<oSERVER_DEL_FRIEND_AWS>(SERVER_DEL_FRIEND_AWS).id(), m_bob.id);
    // Bob gets the same message as Ann, with her id and marked not_pop, though he asked for
    // nothing.
    const auto news = m_bob.gate->Take<oSERVER_DEL_FRIEND_AWS>(SERVER_DEL_FRIEND_AWS);
    EXPECT_EQ(news.id(), m_ann.id);
    EXPECT_EQ(news.is_pop(), not_pop);
    EXPECT_EQ(StatusOf(m_ann.id, m_bob), std::nullopt);
}

TEST_F(GateFriends, ARequestWaitsForTheNextLoginAndIsAnsweredOnce) {
    // With Bob gone, the request has to be stored, and the restart shows that it is kept outside
    // the running server. After it Ann's connection is of no more use, but the rest needs only her
    // id.
    m_bob.gate.reset();
    Ask(m_ann, m_bob.id);
    Restart();
    m_bob = LogIn("Bob");
    m_bob.gate->Send(CLIENT_FRIEND_REQ_LIST, oCLIENT_FRIEND_REQ_LIST());
    EXPECT_THAT(Askers(m_bob), testing::Contains("Ann"));
    Answer(m_bob, m_ann, disagree);
    // A refusal is not announced to the one who refuses, but it does use up the request: agreeing
    // afterwards finds nothing to answer and gets ERROR_FRIEND_REQ_TIMEOUT.
    EXPECT_FALSE(m_bob.gate->Has(SERVER_FRIEND_AGREE_PUSH));
    Answer(m_bob, m_ann, agree);
    EXPECT_EQ(Outcome(m_bob).code(), ERROR_FRIEND_REQ_TIMEOUT);
}

TEST_F(GateFriends, ABotAgreesAtOnce) {
    const std::int64_t bot = NearbyBot(m_ann);
    Ask(m_ann, bot);
    EXPECT_EQ(Outcome(m_ann).code(), ERROR_NO_ERROR);
    EXPECT_EQ(StatusOf(bot, m_ann), online);
    // A bot that has become a friend is no longer the one offered as nearby.
    EXPECT_NE(NearbyBot(m_ann), bot);
}

}  // namespace
