/*
 * Drives the host with joystick events and another tank with server messages, then compares
 * positions, views and the reports the client sends. Angles are in degrees, with 0 along growing x
 * and 90 along growing y, and kSpeed is the way covered in one second. The host decides its own
 * movement and reports only changes of state or direction, while other tanks simply follow what
 * the server pushed. Reports are drained when read, so each check sees those sent since the
 * previous one.
 */
#include "Module/Interface/IMatrix.h"
#include "Module/Interface/IMove.h"
#include "tests/Classes/support/BattleTest.h"

namespace {

using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// How far a tank goes between two steps of its timer.
constexpr float kStep = 6.1f;
constexpr float kRadius = 48;

class MoveTest : public test::BattleTest {
protected:
    // The second tank stands away from the host's paths, so that walls alone get in its way.
    void StartAt(Vec2 position, int angle) {
        Start({{.id = kHostId, .position = position, .group = kHostGroup, .angle = angle},
               {.id = 2, .position = {700, 1500}}});
    }
    /// The state and the angle of each report since the last call.
    std::vector<std::pair<eState, int>> TakeReports() {
        std::vector<std::pair<eState, int>> reports;
        for (const auto& report : m_server.TakeAll<oCFPID_STATE_MOVE>(CFPID_STATE_MOVE)) {
            reports.emplace_back(report.state(), report.angle());
        }
        return reports;
    }
};

TEST_F(MoveTest, TheHostReportsOnlyItsStartAndItsStop) {
    StartAt({1000, 1000}, 90);
    g_core->PushEvent(EVENT_JOYSTICK_START);
    Run(1000);
    EXPECT_THAT(TakeReports(), ElementsAre(Pair(eState::move, 90)));
    // Movement advances in whole timer steps, so a position may be off by up to one step.
    EXPECT_NEAR(PositionOf(kHostId).y, 1000 + kSpeed, kStep);
    EXPECT_EQ(ViewOf(kHostId)->position(), PositionOf(kHostId));

    g_core->PushEvent(EVENT_JOYSTICK_STOP);
    Run(100);
    const auto report = m_server.Expect<oCFPID_STATE_MOVE>(CFPID_STATE_MOVE);
    EXPECT_EQ(report.state(), eState::stop);
    EXPECT_EQ(Vec2(report.x(), report.y()), PositionOf(kHostId));
    // The tick is the moment of the stop, 100 ms before the current time, not the time the report
    // is read.
    EXPECT_EQ(report.tick(), engine::wallClockMs() - 100);
}

TEST_F(MoveTest, TheHostGlidesAlongAWallAtFullSpeedUntilTheStickPointsAway) {
    // 240 points down and to the left, so the bottom wall turns the movement to 180.
    StartAt({1700, 600}, 240);
    g_core->PushEvent(EVENT_JOYSTICK_START);
    Run(400);
    EXPECT_THAT(TakeReports(), Contains(Pair(eState::move, 180)));
    const Vec2 atWall = PositionOf(kHostId);
    EXPECT_GT(atWall.y, kField.bottom() + kRadius);
    Run(1000);
    // Gliding keeps the full speed: the leftward share of 240 alone would give half of it, since
    // cos 240 is -0.5.
    EXPECT_LT(PositionOf(kHostId).distanceTo(atWall - Vec2(kSpeed, 0)), kStep);

    // 120 points up from the bottom wall, which ends the glide and makes the host follow the stick
    // again.
    g_core->PushEvent(EVENT_JOYSTICK_CHANGED, 120);
    Run(40);
    EXPECT_THAT(TakeReports().back(), Pair(eState::move, 120));
}

TEST_F(MoveTest, AGlideIgnoresAStickThatStillPointsIntoTheWall) {
    StartAt({1700, 540}, 180);
    g_core->PushEvent(EVENT_JOYSTICK_START);
    g_core->PushEvent(EVENT_GLIDE, game::events::oglide{180, 270});
    // 225 lies between the glide's 180 and the wall's 270, so it still presses into the wall and
    // must not cause a new report.
    g_core->PushEvent(EVENT_JOYSTICK_CHANGED, 225);
    Run(400);
    EXPECT_THAT(TakeReports(), ElementsAre(Pair(eState::move, 180)));
}

TEST_F(MoveTest, TheHostStopsInACorner) {
    StartAt({700, kField.bottom() + kRadius + 2}, 180);
    g_core->PushEvent(EVENT_JOYSTICK_START);
    Run(1000);
    EXPECT_THAT(TakeReports(), ElementsAre(Pair(eState::move, 180), Pair(eState::stop, 180)));
    EXPECT_NEAR(PositionOf(kHostId).x, kField.left() + kRadius, kStep);
}

TEST_F(MoveTest, TheHostDoesNotStartIntoAWall) {
    // Only one unit is left before the wall, less than a single step of 6.1, so no movement begins
    // and nothing is reported.
    StartAt({kField.left() + kRadius + 1, 1000}, 180);
    g_core->PushEvent(EVENT_JOYSTICK_START);
    Run(100);
    EXPECT_THAT(TakeReports(), IsEmpty());

    // Turning the stick is enough to start; no new joystick start and no frame is needed.
    g_core->PushEvent(EVENT_JOYSTICK_CHANGED, 10);
    EXPECT_THAT(TakeReports(), ElementsAre(Pair(eState::move, 10)));
}

TEST_F(MoveTest, AStalledFrameStopsTheHostWhereItWas) {
    StartAt({1000, 1000}, 0);
    g_core->PushEvent(EVENT_JOYSTICK_START);
    // The clock jumps 400 ms within one frame; the host must not be carried that whole distance at
    // once.
    m_clock.Advance(std::chrono::milliseconds(400));
    Frame();
    EXPECT_THAT(TakeReports(), ElementsAre(Pair(eState::move, 0), Pair(eState::stop, 0)));
    EXPECT_EQ(PositionOf(kHostId), Vec2(1000, 1000));
}

TEST_F(MoveTest, ACorrectionMovesTheHostWithoutStoppingIt) {
    StartAt({1000, 1000}, 0);
    g_core->PushEvent(EVENT_JOYSTICK_START);
    Run(200);
    // Drops the report of the start, so that the last check sees only what the correction causes.
    TakeReports();

    oSFPID_STATE_MOVE_CORRECT_PUSH push;
    push.set_x(800);
    push.set_y(1200);
    m_server.Send(SFPID_STATE_MOVE_CORRECT_PUSH, push);
    EXPECT_EQ(ViewOf(kHostId)->position(), Vec2(800, 1200));
    Run(500);
    // Half a second at kSpeed counted from the corrected x of 800, not from where the host had
    // been.
    EXPECT_NEAR(PositionOf(kHostId).x, 800 + kSpeed / 2, kStep);
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(MoveTest, OthersRunOnThroughWallsAtTheirSpeedUntilTheyAreStopped) {
    StartAt({1100, 1100}, 0);
    PushMove(2, eState::move, {700, 1400}, 180);
    EXPECT_THAT(g_matrix->GetAround(kHostId), ElementsAre(2));
    // The rate is added to 1, so 0.5 makes the tank 1.5 times as fast, and its steps 1.5 times as
    // long.
    game::FindTank(2)->SetAttrFloat(dc::player::speed_rate, 0.5f);
    Run(1000);
    EXPECT_NEAR(PositionOf(2).x, 700 - 1.5f * kSpeed, 1.5f * kStep);
    EXPECT_THAT(g_matrix->GetAround(kHostId), IsEmpty());

    PushMove(2, eState::stop, {600, 600}, 90);
    Run(100);
    EXPECT_EQ(ViewOf(2)->position(), Vec2(600, 600));
    // The client never reports the movement of another tank.
    EXPECT_THAT(TakeReports(), IsEmpty());
}

}  // namespace
