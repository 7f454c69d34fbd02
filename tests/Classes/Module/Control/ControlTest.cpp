/*
 * Turns joystick and attack events into moves and skill requests and checks when they take effect.
 * Time passes only as far as Run is told, which lets the tests check a cooldown to the
 * millisecond. The angle of the view and the heading in the host's attributes are compared
 * separately, since the view follows the stick at once and the heading later.
 */
#include "Module/Interface/IGameData.h"
#include "tests/Classes/support/BattleTest.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ControlTest : public test::BattleTest {
protected:
    static long long Heading() { return game::Host()->GetAttrInt64(dc::player::angle); }
    std::vector<oCLIENT_CAST_SKILL_REQ> Attack() {
        g_core->PushEvent(EVENT_NORMAL_ATTACK);
        // Taking the requests also removes them, so each call sees only those of its own attack.
        return m_server.TakeAll<oCLIENT_CAST_SKILL_REQ>(CLIENT_CAST_SKILL_REQ);
    }
};

TEST_F(ControlTest, AMovingHostTakesUpTheStickEvery300Ms) {
    Start();
    g_core->PushEvent(EVENT_JOYSTICK_START);
    for (const int angle : {20, 40, 60}) {
        g_core->PushEvent(EVENT_JOYSTICK_CHANGED, angle);
        Run(90);
        EXPECT_EQ(ViewOf(kHostId)->GetAngle(), angle);
        EXPECT_EQ(Heading(), 0);
    }
    // Three runs of 90 ms make 270; these 40 pass 300, and the heading jumps to the last angle
    // without taking 20 or 40.
    Run(40);
    EXPECT_EQ(Heading(), 60);
    EXPECT_THAT(m_server.TakeAll<oCFPID_STATE_MOVE>(CFPID_STATE_MOVE), SizeIs(2));
}

TEST_F(ControlTest, APendingTurnEndsWithTheStickOrWithControl) {
    Start();
    g_core->PushEvent(EVENT_JOYSTICK_START);
    g_core->PushEvent(EVENT_JOYSTICK_CHANGED, 20);
    g_core->PushEvent(EVENT_JOYSTICK_STOP);
    Run(400);
    EXPECT_EQ(g_fsm->CurrentState(kHostId), kStateStop);

    g_core->PushEvent(EVENT_JOYSTICK_START);
    g_core->PushEvent(EVENT_JOYSTICK_CHANGED, 40);
    // Control is lost while the turn to 40 is pending. That turn is dropped, and the later 60 does
    // not even reach the view.
    game::Host()->SetAttrInt64(dc::player::controled, 1);
    g_core->PushEvent(EVENT_JOYSTICK_CHANGED, 60);
    Run(400);
    EXPECT_EQ(Heading(), 0);
    EXPECT_EQ(ViewOf(kHostId)->GetAngle(), 40);
}

TEST_F(ControlTest, TheAttackPicksATargetAndWaitsForBothCooldowns) {
    Start({kHostSetup, {.id = 2, .position = {1000, 1300}}});
    // The cooldown is divided by 1 plus the attack speed: 700 / 1.75 is 400.
    game::Host()->SetAttrFloat(dc::player::attack_speed, 0.75f);  // 700 ms become 400
    const auto requests = Attack();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].skill_id(), 1001);
    EXPECT_EQ(requests[0].target(), 2);
    EXPECT_EQ(requests[0].turret_angle(), 90);

    Run(399);
    EXPECT_THAT(Attack(), IsEmpty());
    Run(1);
    EXPECT_THAT(Attack(), SizeIs(1));

    g_gamedata->SetSkillPublicCD(engine::wallClockMs() + 1000);
    Run(999);
    EXPECT_THAT(Attack(), IsEmpty());
    Run(1);
    // Here that divisor is 0, and the attack still has to send its one request.
    game::Host()->SetAttrFloat(dc::player::attack_speed, -1);
    EXPECT_THAT(Attack(), SizeIs(1));
}

}  // namespace
