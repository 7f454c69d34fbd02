/*
 * Sends buff starts and ends as the server would and checks their effect on a tank's state,
 * attributes and view. Stuns and roots go through the state machine, haste, overcharge and shields
 * change attributes, and a cloak changes opacity and whether a tank can be aimed at. The host and
 * one enemy within its range are set up before each test.
 */
#include "Module/Interface/IAim.h"
#include "tests/Classes/support/BattleShow.h"
#include "tests/Classes/support/BattleTest.h"

namespace test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr long long kEnemy = 2;

constexpr int kHaste = 1;
constexpr int kRoot = 3;
constexpr int kStun = 4;
constexpr int kCloak = 6;
constexpr int kOvercharge = 7;
constexpr int kShield = 8;

class BuffTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Start({kHostSetup, {.id = kEnemy, .position = {1300, 1000}}});
    }

    /// A buff on its own, or with `listed` as part of a list push.
    void Push(long long id, int buffId, float value = 0, bool listed = false) {
        // Both messages are built, but info points into the one that will be sent.
        oSERVER_BUFF_PUSH one;
        oSERVER_BUFF_LIST_PUSH many;
        oBuffInfo* info = listed ? many.add_buff_list() : one.mutable_buff_info();
        info->set_id(id);
        oBuff* entry = info->add_buff();
        entry->set_buff_id(buffId);
        entry->set_buff_value(value);
        listed ? m_server.Send(SERVER_BUFF_LIST_PUSH, many) : m_server.Send(SERVER_BUFF_PUSH, one);
    }

    void End(long long id, int buffId, float value = 0) {
        oSERVER_BUFF_END_PUSH push;
        push.set_player_id(id);
        push.set_buff_id(buffId);
        push.set_value(value);
        m_server.Send(SERVER_BUFF_END_PUSH, push);
    }
};

TEST_F(BuffTest, AStunOrARootHoldsATankUntilItsOneEndHoweverOftenItWasPushed) {
    for (const auto& [buffId, state] : {std::pair{kStun, kStateControlled}, {kRoot, kStateStop}}) {
        Push(kHostId, buffId);
        // The repeat comes by the list push, as a buff may arrive both ways. It must add neither a
        // second effect nor a second end to wait for.
        Push(kHostId, buffId, 0, true);
        EXPECT_FALSE(g_fsm->EnterState(kHostId, kStateMove));
        EXPECT_EQ(g_fsm->CurrentState(kHostId), state);
        EXPECT_THAT(EffectsOn(ViewOf(kHostId)), SizeIs(1));

        End(kHostId, buffId);
        // A second end finds nothing left to take away and must do no harm.
        End(kHostId, buffId);
        EXPECT_THAT(EffectsOn(ViewOf(kHostId)), IsEmpty());
        EXPECT_TRUE(g_fsm->EnterState(kHostId, kStateMove));
    }
}

TEST_F(BuffTest, TheDeadStayDead) {
    // Both the end of an earlier stun and a new root would set a state, and neither may lift the
    // tank out of death.
    Push(kEnemy, kStun);
    PushDeath(kEnemy, kHostId);
    End(kEnemy, kStun);
    Push(kEnemy, kRoot);
    EXPECT_EQ(g_fsm->CurrentState(kEnemy), kStateDeath);
}

TEST_F(BuffTest, ValuesAreAddedAndTakenBack) {
    const IObject& tank = *game::FindTank(kEnemy);
    // A repeated buff replaces its earlier value: haste gives 0.5, not 0.75, and the shield is a
    // quarter of 1000 hp. The push for kBattleId names no tank and must change nothing here.
    Push(kEnemy, kHaste, 0.25f);
    Push(kEnemy, kHaste, 0.5f);
    Push(kEnemy, kOvercharge, 0.75f);
    Push(kEnemy, kShield, 0.5f);
    Push(kEnemy, kShield, 0.25f);
    Push(kBattleId, kHaste, 1);
    EXPECT_EQ(tank.GetAttrFloat(dc::player::speed_rate), 0.5f);
    EXPECT_EQ(tank.GetAttrFloat(dc::player::hp_shield), 250);

    // The value sent with the end is subtracted: overcharge keeps 0.75 - 0.5 = 0.25, while the
    // shield of 250 stops at 0.
    for (const int buffId : {kHaste, kOvercharge, kShield}) End(kEnemy, buffId, 0.5f);
    EXPECT_EQ(tank.GetAttrFloat(dc::player::speed_rate), 0);
    EXPECT_EQ(tank.GetAttrFloat(dc::player::attack_speed), 0.25f);
    EXPECT_EQ(tank.GetAttrFloat(dc::player::hp_shield), 0);
    EXPECT_EQ(tank.FindTable(dc::player::kBuffTable)->RowCount(), 0);
}

TEST_F(BuffTest, AHiddenEnemyFadesAwayAndIsNoTargetWhileTheHostStaysFaint) {
    // The enemy has to be the target first, or the cloak would have nothing to clear.
    ASSERT_TRUE(g_aim->GetTarget());
    Push(kEnemy, kCloak);
    Push(kHostId, kCloak);
    EXPECT_EQ(game::Host()->GetAttrInt64(dc::player::target_id), 0);
    // Long enough for the fade to finish. The host stays at half opacity, so the player can still
    // see the tank.
    Run(350);
    EXPECT_EQ(ViewOf(kEnemy)->opacity(), 0);
    EXPECT_EQ(ViewOf(kHostId)->opacity(), 127);

    End(kEnemy, kCloak);
    Push(kEnemy, kCloak);
    Run(100);
    // The fade still running must be stopped, or it would go on to 0 after the opacity was
    // restored.
    End(kEnemy, kCloak);  // in the middle of the fade
    Run(350);
    EXPECT_EQ(ViewOf(kEnemy)->opacity(), 255);
    EXPECT_EQ(ViewOf(kEnemy)->localZ(), game::kTankZ);
}

}  // namespace
}  // namespace test
