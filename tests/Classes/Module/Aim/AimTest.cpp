/*
 * Checks how the host's target is chosen, kept and lost, through the aim button, the aim module's
 * own calls and pushes from the server. The target's id lives in an attribute of the host, which
 * the tests read beside what the server is told and the mark on the target's view.
 */
#include "Module/Interface/IAim.h"
#include "tests/Classes/support/BattleTest.h"

namespace {

using testing::ElementsAre;

/// The host stands at (1000, 1000), and its range is 600.
class AimTest : public test::BattleTest {
protected:
    static long long Target() { return game::Host()->GetAttrInt64(dc::player::target_id); }
};

TEST_F(AimTest, StepsThroughTheVisibleEnemiesInRange) {
    // Only 2 and 3 qualify: 4 is of the host's own group, 5 stands exactly 600 away, 6 is made
    // invisible and 7 has no hp.
    Start({kHostSetup,
           {.id = 2, .position = {1000, 700}},
           {.id = 3, .position = {800, 1000}},
           {.id = 4, .position = {900, 900}, .group = kHostGroup},
           {.id = 5, .position = {400, 1000}},
           {.id = 6, .position = {900, 800}},
           {.id = 7, .position = {800, 800}, .hp = 0}});
    game::FindTank(6)->SetAttrInt64(dc::player::invisible, 1);

    std::vector<long long> told;
    std::vector<int> angles;
    for (int press = 0; press < 3; ++press) {
        g_core->PushEvent(EVENT_AIM);
        told.push_back(m_server.Expect<oCLINET_CHANGE_TARGET_REQ>(CLINET_CHANGE_TARGET_REQ).target_id());
        angles.push_back(g_aim->GetAngleToTarget());
    }
    // The ids 2 and 3 add up to 5, so 5 - told[0] is the other one. Which comes first is left
    // open, but the third press must return to it.
    EXPECT_THAT(told, ElementsAre(told[0], 5 - told[0], told[0]));
    EXPECT_THAT(angles, testing::AnyOf(ElementsAre(270, 180, 270), ElementsAre(180, 270, 180)));
}

TEST_F(AimTest, LosesATargetThatLeavesTheRangeOrDies) {
    Start({kHostSetup, {.id = 2, .position = {1300, 1000}}});
    // The mark shows as one more child of the target's view.
    const std::size_t unmarked = ViewOf(2)->children().size();
    EXPECT_EQ(g_aim->GetTarget(), game::FindTank(2));
    EXPECT_EQ(ViewOf(2)->children().size(), unmarked + 1);

    // A target already held is kept at exactly 600 and lost at 601.
    PushMove(2, eState::stop, {1600, 1000}, 0);
    Run(100);
    EXPECT_EQ(Target(), 2);
    PushMove(2, eState::stop, {1601, 1000}, 0);
    Run(100);
    EXPECT_EQ(Target(), 0);
    EXPECT_EQ(ViewOf(2)->children().size(), unmarked);

    PushMove(2, eState::stop, {1300, 1000}, 0);
    ASSERT_TRUE(g_aim->GetTarget());
    PushDeath(2, kHostId);
    EXPECT_FALSE(g_aim->GetTarget());
    // With no target, the angle falls back to that of the joystick.
    g_core->PushEvent(EVENT_JOYSTICK_CHANGED, 33);
    EXPECT_EQ(g_aim->GetAngleToTarget(), 33);
}

TEST_F(AimTest, ATargetThatTheServerNamedEndsLikeAnyOther) {
    Start({kHostSetup, {.id = 2, .position = {1300, 1000}}});
    oSERVER_CHANGE_TARGET_PUSH push;
    push.set_player_id(kHostId);
    push.set_target_id(2);
    m_server.Send(SERVER_CHANGE_TARGET_PUSH, push);
    EXPECT_EQ(Target(), 2);
    PushDeath(2, kHostId);
    EXPECT_EQ(Target(), 0);
}

}  // namespace
