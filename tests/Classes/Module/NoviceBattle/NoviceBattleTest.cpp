/*
 * Plays a guide inside a story battle and checks what ends its steps, which controls they block
 * and when they close. StartGuide stores the steps under the same level id that the battle is
 * started with, which is how the game finds them. Since the board shows each step's index, reading
 * its text tells which step is active. Server messages, taps and events then act as triggers, and
 * a step that ends makes way for the next one.
 */
#include "Module/Common/MapEffects.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IMap.h"
#include "tests/Classes/support/OverlayTest.h"

namespace {

using testing::IsEmpty;

constexpr int kLevel = 101;
constexpr int kAttack = 1001;
constexpr int kFirstSkill = 1011;
// A place on the screen clear of the controls, so a tap there is nothing but a touch.
constexpr engine::Vec2 kOpenGround{900, 700};
// Bits of a step's block_mask, one for each control that it locks.
constexpr int kStickBit = 1 << 0;
constexpr int kAttackBit = 1 << 9;

/// A story battle with a guide of the test's own, whose boards show the steps' numbers.
class NoviceBattleTest : public test::OverlayTest {
protected:
    void StartGuide(std::vector<oNoviceBattleStep> steps) {
        // Replaces the texts by the indices, so that Step can be compared with a plain number.
        for (size_t i = 0; i < steps.size(); ++i) steps[i].description_content = std::to_string(i);
        const_cast<AllNoviceBattleConfig&>(g_config->GetAllNoviceBattleConfig())[kLevel] = {kLevel, steps};
        oSERVER_GAME_INFO info = Info({kHostSetup}, eMatchType::plot);
        info.set_id(kLevel);
        Start(info);
    }

    // Gives no number once the guide has closed.
    std::string Step() const { return TextAt("pnl_teach/img_content_board/txt_content"); }

    void Destroy(long long id, ePlayerType type, int guardId) {
        // The guard has to exist before its death can count, so both messages are sent.
        PushGuard(Guard(id, type, guardId));
        PushGuardDeath(id, kHostId);
    }

    void PickUp(long long id, int kind) {
        oSERVER_CREATE_PROP_PUSH created;
        created.mutable_prop_info()->set_id(id);
        created.mutable_prop_info()->set_config_id(kind);
        m_server.Send(SERVER_CREATE_PROP_PUSH, created);
        oSERVER_PICK_PROP_PUSH taken;
        taken.set_prop_id(id);
        taken.set_player_id(kHostId);
        m_server.Send(SERVER_PICK_PROP_PUSH, taken);
    }

    // Needs the map of a running battle, so it may only be called after StartGuide.
    static engine::Vec2 CentreOf(int column, int row) {
        return {g_map->GetPixelX(column, game::CurrentMap()), g_map->GetPixelY(row, game::CurrentMap())};
    }

    static void PlaceHost(engine::Vec2 position) { game::SetPosition(game::Host(), position); }
};

TEST_F(NoviceBattleTest, EachKindOfStepEndsOnItsOwnTriggerOnly) {
    StartGuide({{.step_type = 0},
                {.step_type = 2},
                {.step_type = 3, .step_param2 = kFirstSkill},
                {.step_type = 4, .step_param1 = 2, .step_param2 = 2, .refresh_rule = 22},
                {.step_type = 5, .step_param1 = 12, .step_param2 = 20},
                {.step_type = 6, .step_param1 = 1},
                {.step_type = 7},
                {.step_type = 1}});
    const auto cast = [](int skill) { return [skill] { g_core->PushEvent(EVENT_CAST_SKILL_SUCCESS, skill); }; };
    const auto touch = [this] { TapAt(kOpenGround); };
    const auto aim = [this] { Tap("btn_aim"); };
    // Of these three only tank 4 counts: 2 has another guard id and 3 is an elite. The step then
    // stands at one of two until tank 5 dies.
    const auto killOthers = [this] {
        Destroy(2, ePlayerType::monster, 1);
        Destroy(3, ePlayerType::elite, 2);
        Destroy(4, ePlayerType::monster, 2);
    };
    const struct {
        std::function<void()> miss, hit;
    } steps[] = {{cast(kAttack), touch},
                 {cast(kFirstSkill), cast(kAttack)},
                 {cast(kAttack), cast(kFirstSkill)},
                 {killOthers, [this] { Destroy(5, ePlayerType::monster, 2); }},
                 {[] { PlaceHost(CentreOf(12, 21)); }, [] { PlaceHost(CentreOf(12, 20)); }},
                 {[this] { PickUp(6, 2); }, [this] { PickUp(7, 1); }},
                 {touch, aim}};

    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].miss();
        // Shows both that the miss changed nothing and that the previous hit moved the guide on by
        // one step; after a mismatch the remaining triggers would mean nothing.
        ASSERT_EQ(Step(), std::to_string(i));
        steps[i].hit();
    }
    // The last step ends on neither of these, though they ended steps 0 and 6.
    touch();
    aim();
    EXPECT_EQ(Step(), "7");
    EXPECT_EQ(m_server.Expect<oCLIENT_TEACH_REFRESH_RULE_REQ>(CLIENT_TEACH_REFRESH_RULE_REQ).refresh_id(), 22);
    // Only the step with a refresh_rule sends a request, and only once.
    EXPECT_THAT(m_server.TakeAll<oCLIENT_TEACH_REFRESH_RULE_REQ>(CLIENT_TEACH_REFRESH_RULE_REQ), IsEmpty());
}

TEST_F(NoviceBattleTest, BlockedControlsTakeNoTouchUntilADelayedStepHasEnded) {
    StartGuide({{.block_mask = kStickBit | kAttackBit, .step_type = 7, .step_delay = 500}});
    Watch({EVENT_JOYSTICK_STOP, EVENT_NORMAL_ATTACK});
    const auto useControls = [this] {
        // This point lies on the joystick.
        TapAt({250, 230});
        Tap("btn_attack");
        return TakeEvents();
    };
    EXPECT_THAT(useControls(), IsEmpty());

    Tap("btn_aim");
    // The step ends 500 ms after its trigger: still there at 300 ms, gone at 600.
    Run(300);
    EXPECT_EQ(Step(), "0");
    Run(300);
    EXPECT_EQ(Step(), "");
    // The same events may come more than once, so the list needs only to contain both.
    EXPECT_THAT(useControls(), testing::IsSupersetOf({EVENT_JOYSTICK_STOP, EVENT_NORMAL_ATTACK}));
}

TEST_F(NoviceBattleTest, TheEndOfTheBattleClosesTheStep) {
    // With a second step waiting, a tap that merely ended the first would show "1"; an empty board
    // means the whole guide is closed.
    StartGuide({{.step_type = 0}, {.step_type = 0}});
    ASSERT_EQ(Step(), "0");
    m_server.Send(SERVER_GAME_END_PUSH, oSERVER_GAME_END_PUSH());
    TapAt(kOpenGround);
    EXPECT_EQ(Step(), "");
}

}  // namespace
