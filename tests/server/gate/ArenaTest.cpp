/*
 * Takes two players from the lobby through a battle to its settlement, over real connections to a
 * server whose clock the test moves. Begin forms the team, waits for the match and connects both
 * players to the battle's port; FightToTheEnd then lets time pass until the results arrive, and
 * OwnResult reads a player's row from them. The tests build on that path with a restart, a lost
 * connection, a member who is not ready and bad input.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/base/Clock.h"
#include "tests/server/gate/GateTest.h"

namespace {

using namespace std::chrono_literals;
using test::Player;

class GateArena : public test::GateTest {
protected:
    /// Ann and Bob from the lobby into one battle.
    oSERVER_MATCH_GAME_AWS Begin(eMatchType mode) {
        // The order matters: Bob can get ready only once the leader has called for it in PairUp,
        // and the match is asked for after that.
        PairUp(m_ann, m_bob, mode);
        GetReady(m_bob);
        m_ann.gate->Send(CLIENT_MATCH_GAME_REQ, oCLIENT_MATCH_GAME_REQ());
        oSERVER_MATCH_GAME_AWS found = TakeMatch(m_ann);
        EXPECT_EQ(TakeMatch(m_bob).match_id(), found.match_id());
        for (Player* fighter : {&m_ann, &m_bob}) {
            EnterBattle(*fighter, found.port());
            const auto info = fighter->battle->Take<oSERVER_GAME_INFO>(SERVER_GAME_INFO);
            EXPECT_EQ(info.battle_id(), found.match_id());
            EXPECT_EQ(info.type(), mode);
        }
        return found;
    }

    // Gives up after twice the battle's length without a failure of its own, so callers must check
    // for the result. Has leaves the settlement in place for OwnResult to take.
    void FightToTheEnd(Player& fighter) {
        for (int second = 0; second < 2 * kBattleSeconds && !fighter.battle->Has(SERVER_GAME_SETTLEMENT); ++second) {
            Pass(1s);
        }
    }

    // The settlement is JSON inside a message, with accounts written as text. Without a row for
    // the player this returns a null value, for which isObject() is false.
    static Json::Value OwnResult(Player& fighter) {
        Json::Value settlement;
        std::istringstream(fighter.battle->Take<oSERVER_GAME_SETTLEMENT>(SERVER_GAME_SETTLEMENT).aws()) >> settlement;
        for (const Json::Value& row : settlement["value"]) {
            if (row["account"] == std::to_string(fighter.id)) return row;
        }
        return {};
    }

    static int Gold(const Player& owner) { return std::stoi(owner.profile["gold"].asString()); }

    // These log in while the fixture is being built, so the base class must have its server
    // running by then.
    Player m_ann = LogIn("Ann");
    Player m_bob = LogIn("Bob");
};

TEST_F(GateArena, ATeamOfTwoFightsAndKeepsItsRewardsOverARestart) {
    for (const eMatchType mode : {single, team}) {
        // The profile is a copy made at login, so the reward shows only after logging in again.
        // With the restart in between, it must also have been stored.
        const int before = Gold(m_bob);
        Begin(mode);
        FightToTheEnd(m_ann);
        EXPECT_TRUE(OwnResult(m_ann).isObject());
        EXPECT_TRUE(OwnResult(m_bob).isObject());
        EXPECT_FALSE(m_bob.battle->IsClosedByServer()) << "the game closes it, once it has the results";

        Restart();
        m_ann = LogIn("Ann");
        m_bob = LogIn("Bob");
        EXPECT_GT(Gold(m_bob), before);
    }
}

TEST_F(GateArena, APlayerWhoComesBackGetsTheRunningBattleOrHearsThatItIsOver) {
    const oSERVER_MATCH_GAME_AWS found = Begin(team);
    // Drops both of Bob's connections, to the gate and to the battle, while Ann fights on.
    m_bob = {};
    Pass(3s);
    m_bob = LogIn("Bob");
    // Asking for a new team is how a returning player learns of the old battle: the refusal
    // carries its match id and port.
    const auto answer = CreateTeam(m_bob, single);
    EXPECT_EQ(answer.code(), ERROR_IN_BATTLE);
    EXPECT_EQ(answer.match_id(), found.match_id());
    EnterBattle(m_bob, answer.port());
    EXPECT_EQ(m_bob.battle->Take<oSERVER_GAME_INFO>(SERVER_GAME_INFO).battle_id(), found.match_id());

    m_bob.battle.reset();
    FightToTheEnd(m_ann);
    // The login itself still succeeds, as EnterBattle expects; then comes the news that the battle
    // is over, and the server closes the connection.
    EnterBattle(m_bob, found.port());
    EXPECT_TRUE(m_bob.battle->Has(SERVER_GAME_ALREADY_OVER));
    EXPECT_TRUE(m_bob.battle->IsClosedByServer());

    EXPECT_EQ(CreateTeam(m_ann, single).code(), ERROR_NO_ERROR);
    EXPECT_TRUE(m_ann.battle->IsClosedByServer()) << "a game must not have two";
}

TEST_F(GateArena, TheDeadlineSendsATeamToBattleReadyOrNot) {
    // tick is a point in wall-clock milliseconds, so the time left is its distance from now. Bob
    // does not get ready: 1 ms before the deadline there is no answer for him, and at the deadline
    // both have their match.
    const std::chrono::milliseconds left(PairUp(m_ann, m_bob, single).tick() - engine::wallClockMs());
    Pass(left - 1ms);
    EXPECT_FALSE(m_bob.gate->Has(SERVER_MATCH_GAME_AWS));
    Pass(1ms);
    EXPECT_EQ(TakeMatch(m_ann).match_id(), TakeMatch(m_bob).match_id());
}

TEST_F(GateArena, RelaysVoiceAndGoesOnWhenAConnectionGoesBad) {
    // Ann's account with Bob's token: both exist, but they do not belong together. To the end this
    // connection must get nothing of the battle.
    const auto intruder = Connect(Begin(team).port());
    EXPECT_EQ(Authenticate(*intruder, m_ann.id, m_bob.token), ERROR_TOKEN_ERROR);

    oCFPID_CHAT_REQ request;
    request.mutable_chat()->set_chattype(eScene);
    request.mutable_chat()->set_contenttype(eVoice);
    request.mutable_chat()->set_content("http://127.0.0.1/voice/1");
    m_bob.battle->Send(CFPID_CHAT_REQ, request);
    EXPECT_EQ(m_ann.battle->Take<oSFPID_CHAT_AWS>(SFPID_CHAT_AWS).chat().content(), request.chat().content());

    // Bytes that the server does not accept cost Bob his own connection, while the battle has to
    // run on to Ann's settlement.
    m_bob.battle->Write(std::string(6, '\0'));
    EXPECT_TRUE(m_bob.battle->IsClosedByServer());
    FightToTheEnd(m_ann);
    EXPECT_TRUE(OwnResult(m_ann).isObject());
    EXPECT_FALSE(intruder->Has(SERVER_GAME_INFO));
}

}  // namespace
