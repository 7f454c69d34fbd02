/*
 * Plays fingers and keys against a joystick and a skill button and compares the ordered log of
 * what they report. SetUp registers listeners on the core and callbacks on the button, and both
 * append to m_heard, so the order between the two controls is checked as well. Heard() hands the
 * log over and empties it, which makes each expectation cover just the input since the previous
 * call. Time passes through Run and Frame, so hold times and cooldowns are exact numbers here.
 */
#include "Module/Interface/Config/BattleTables.h"
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IResource.h"
#include "Proto/Game.pb.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Skeleton.h"
#include "tests/Classes/support/GameTest.h"

namespace test {
namespace {

using engine::input;
using engine::Key;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// World position of the button's centre. The button is hung on a node placed here and gets no
// offset of its own, so touches are written as kSlot plus a distance from the centre.
constexpr Vec2 kSlot{1500, 300};

/// The stick and one skill button on an empty screen, with all that they report written down.
class ControlsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Listen(EVENT_JOYSTICK_START, "start");
        Listen(EVENT_JOYSTICK_STOP, "stop");
        Listen(EVENT_AIM, "aim");
        Listen(EVENT_NORMAL_ATTACK, "attack");
        Listen(EVENT_JOYBUTTON_HOLD, "hold");
        Listen(EVENT_JOYBUTTON_RELEASE, "release");
        // This event carries an angle, so it goes to a handler of its own and shows up in the log
        // as a bare number between the words.
        g_core->RegisterEvent(EVENT_JOYSTICK_CHANGED, HANDLER(ControlsTest::OnSteered));

        m_stick = g_component->CreateJoyStick();
        // The button gets the address of m_skill, not a copy. Tests rely on that: they change
        // type, cd or energy_cost in place and expect the button to follow.
        m_button = g_component->CreateJoyButton({eShape_Circle, &m_skill});
        ASSERT_TRUE(m_stick && m_button);
        for (const auto& [event, word] : {std::pair{eBtEvent_Push, "push"},
                                          {eBtEvent_Move, "move"},
                                          {eBtEvent_Release, "up"},
                                          {eBtEvent_Cancel, "cancel"}}) {
            // An entry reads word, angle, distance, milliseconds held: "move 90 200 100" is a
            // finger 200 straight above the centre after 100 ms.
            m_button->SetButtonCallBack(event, [this, name = word](auto, auto, auto&, const ButtonTouch& touch) {
                m_heard.push_back(tools::Format("%s %.0f %.0f %d", name, touch.angle, touch.distance, touch.heldMs));
            });
        }
        const auto slot = engine::make<engine::Node>();
        slot->setPosition(kSlot);
        slot->addChild(m_button);
        m_scene->addChild(slot);
        m_scene->addChild(m_stick);
        engine::director().replaceScene(m_scene);
        // Exactly the cost, 40, is the least energy with which the button is ready; 39 already
        // blocks it in a test below.
        g_gamedata->SetEnergy(m_skill.energy_cost);
        Frame();
    }

    // The word is captured as a bare pointer and read when the event fires, so it must outlive the
    // registration, as a literal does.
    void Listen(int event, const char* word) {
        const auto note = [this, word](tcore::ICore*) { m_heard.emplace_back(word); };
        g_core->RegisterEvent(event, tcore::Handler<void(tcore::ICore*)>(note, word, word));
    }
    void OnSteered(tcore::ICore*, int angle) { m_heard.push_back(std::to_string(angle)); }
    // Calling it without using the result is the way to throw away reports that a test does not
    // care about.
    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

    // Looks at direct children only and keeps their order, so front() and back() of the result are
    // the first and last child of that type.
    template <class T>
    std::vector<T*> PartsOfButton() const {
        std::vector<T*> parts;
        for (const auto& child : m_button->children()) {
            if (auto* part = dynamic_cast<T*>(child.get())) parts.push_back(part);
        }
        return parts;
    }

    oSkillConfig m_skill{.skill_id = 7, .type = eSkillType::pointed, .cd = 2000, .energy_cost = 40, .icon = 5011};
    engine::Ref<engine::Node> m_scene = engine::make<engine::Layer>();
    engine::Ref<IJoyStick> m_stick;
    engine::Ref<IJoyButton> m_button;
    std::vector<std::string> m_heard;
};

// Angles count from the point where the finger went down, here (750, 750), and are cut to whole
// degrees. A change that stays within the same degree is not reported.
TEST_F(ControlsTest, TheStickReportsEachNewWholeDegreeAndKeepsItsKnobOnTheBack) {
    const engine::Node& back = *m_stick->children().front();
    const engine::Node& knob = *m_stick->children().back();
    input().touchDown(0, {750, 750});
    input().touchMove(0, {760, 750});  // the very first angle is only remembered
    input().touchMove(0, {750, 800});
    EXPECT_EQ(knob.worldBounds().centre(), Vec2(750, 800));
    // This is about 90.04 degrees, which is cut to 90 again and adds nothing to the log.
    input().touchMove(0, {749.9f, 900});
    // Back on the starting point there is no direction, and the stick reports 270 for it.
    input().touchMove(0, {750, 750});
    // The offset (800, 600) gives 36.87 degrees, logged as 36. It is 1000 long, far beyond the
    // back, so the knob stops at the rim, half the back's width from the centre.
    input().touchMove(0, {1550, 1350});
    EXPECT_NEAR(knob.worldBounds().centre().distanceTo({750, 750}), back.size().width / 2, 0.01);
    input().touchUp(0, {1550, 1350});
    EXPECT_THAT(Heard(), ElementsAre("start", "90", "270", "36", "stop"));
    EXPECT_EQ(knob.position(), Vec2());
}

// A control binds the finger that goes down on it and ignores the others until that one is lifted.
// A finger that went down elsewhere cannot slide onto a control.
TEST_F(ControlsTest, EachControlFollowsOnlyTheFingerThatBeganOnIt) {
    input().touchDown(0, {750.5f, 10});
    input().touchMove(0, {100, 100});
    EXPECT_THAT(Heard(), IsEmpty());

    input().touchDown(1, {200, 200});
    // The stick already has finger 1, so finger 2 is not noted. Even after finger 1 is lifted, its
    // move below neither starts nor steers the stick.
    input().touchDown(2, {300, 300});
    // A distance of 70 from the centre still hits the circle, while the tap at 70.1 below misses
    // it. The push reports distance 0 although the finger is off the centre.
    input().touchDown(3, kSlot + Vec2(70, 0));
    input().touchUp(1, {200, 200});
    input().touchMove(2, {300, 400});
    Run(100);
    input().touchMove(3, kSlot + Vec2(0, 200));
    // Ends the touch on the button as a cancel, not as an "up", with the last angle, distance and
    // time. The "release" event follows in either case.
    input().releaseAll();
    EXPECT_THAT(Heard(),
                ElementsAre("start", "push 255 0 0", "stop", "move 90 200 100", "cancel 90 200 100", "release"));

    TapAt(kSlot + Vec2(70.1f, 0));
    EXPECT_THAT(Heard(), IsEmpty());
}

// E, D and F steer to 90, 270 and 0 degrees, and two of them together give the diagonal. Unlike
// the first angle of a finger, the first angle of a key is reported at once.
TEST_F(ControlsTest, KeysSteerAimAndFire) {
    input().keyDown(Key{'E'});
    input().keyDown(Key{'F'});
    // E and D are opposites, and E wins while both are down, so this key adds nothing to the log
    // yet.
    input().keyDown(Key{'D'});
    input().keyDown(Key{'J'});
    input().keyDown(Key::Space);
    EXPECT_THAT(Heard(), ElementsAre("start", "90", "45", "attack", "aim"));
    // Letting go of E leaves D and F, which is 315; without D it is 0; without F the stick stops.
    // J reports nothing when it goes up.
    for (const char key : {'E', 'D', 'F', 'J'}) input().keyUp(Key{key});
    EXPECT_THAT(Heard(), ElementsAre("315", "0", "stop"));
}

TEST_F(ControlsTest, AStickBackOnTheScreenForgetsTheFingerAndKeysLetGoWhileItWasAway) {
    input().touchDown(0, {200, 200});
    input().keyDown(Key{'E'});
    Heard();
    // The finger and the key are let go while the stick is off the screen, so it cannot learn of
    // it from the input and has to drop both by itself.
    m_stick->removeFromParent();
    input().touchUp(0, {200, 200});
    input().keyUp(Key{'E'});
    m_scene->addChild(m_stick);
    Frame();
    Heard();

    // A remembered E would turn this into 45 instead of 0, and a remembered finger 0 would keep
    // finger 1 below from starting the stick.
    input().keyDown(Key{'F'});
    input().keyUp(Key{'F'});
    input().touchDown(1, {200, 200});
    input().touchMove(1, {210, 200});
    input().touchMove(1, {200, 300});
    input().touchUp(1, {200, 300});
    EXPECT_THAT(Heard(), ElementsAre("start", "0", "stop", "start", "90", "stop"));
}

// Readiness is judged when the finger goes down. The cooldown that FlushCD starts is over after
// Run(cd), yet lifting the finger then still gives no "up".
TEST_F(ControlsTest, AButtonThatIsNotReadyGivesOnlyHoldAndRelease) {
    // Each entry blocks the button in one way. The passive type must stay last, because nothing in
    // the loop takes it back.
    const std::function<void()> obstacles[] = {
        [] { g_gamedata->SetEnergy(39); },
        [] { g_gamedata->SetSkillPublicCD(engine::wallClockMs() + 1); },
        [this] { m_button->FlushCD(); },
        [this] { m_skill.type = eSkillType::passive; },
    };
    for (const auto& obstruct : obstacles) {
        ASSERT_TRUE(m_button->IsVisible());
        obstruct();
        input().touchDown(0, kSlot);
        input().touchMove(0, kSlot + Vec2(0, 30));
        // Long enough for the hold to be reported and for a cooldown begun by FlushCD to run out
        // before the next obstacle.
        Run(m_skill.cd);
        input().touchUp(0, kSlot);
        EXPECT_THAT(Heard(), ElementsAre("hold", "release"));
        g_gamedata->SetEnergy(40);
    }

    // The skill is still passive here, so a hold is what a resting finger would give. Moving up by
    // 30 did not prevent it above, but moving down by 6 does.
    input().touchDown(0, kSlot);
    input().touchMove(0, kSlot + Vec2(-1, -6));
    Run(400);
    EXPECT_THAT(Heard(), IsEmpty()) << "a drag downwards is no hold";
}

// The first dial shows energy as a share of the cost, 30 of 40 being 75. The last one shows the
// cooldown still to come, so it runs from 100 down to 0.
TEST_F(ControlsTest, AButtonShowsEnergyAndCooldown) {
    const auto dials = PartsOfButton<engine::ProgressTimer>();
    const engine::Sprite& icon = *PartsOfButton<engine::Sprite>().back();
    g_gamedata->SetEnergy(30);
    m_button->FlushCD();
    Frame();
    EXPECT_EQ(dials.front()->percent(), 75);
    EXPECT_EQ(dials.back()->percent(), 100);
    EXPECT_TRUE(icon.isGrey());

    g_gamedata->SetEnergy(40);
    Run(m_skill.cd / 2);
    EXPECT_EQ(dials.front()->percent(), 100);
    EXPECT_EQ(dials.back()->percent(), 50);
    // Half of the cooldown is left at this point, so grey stands for missing energy and not for a
    // running cooldown.
    EXPECT_FALSE(icon.isGrey());

    // Both shares would be a division by zero now. A free skill has to show a full energy dial,
    // and one without cooldown an empty cooldown dial.
    m_skill.cd = m_skill.energy_cost = 0;
    g_gamedata->SetEnergy(0);
    Frame();
    EXPECT_EQ(dials.front()->percent(), 100);
    EXPECT_EQ(dials.back()->percent(), 0);
}

TEST_F(ControlsTest, AnAnimatedIconTurnsGreyLikeAPicture) {
    oSkillConfig animated = m_skill;
    // The factory keeps one button for each skill id, so the copy needs an id of its own to leave
    // the fixture's button in place.
    animated.skill_id = 8;
    animated.icon = 1101;
    const engine::Ref<IJoyButton> button = g_component->CreateJoyButton({eShape_Circle, &animated});
    ASSERT_TRUE(button);
    m_scene->addChild(button);
    // The skeleton sits one level deeper than a picture would, as a child of the button's ISpine
    // child.
    const engine::Skeleton* icon = nullptr;
    for (const auto& child : button->children()) {
        if (!dynamic_cast<const ISpine*>(child.get())) continue;
        for (const auto& part : child->children()) {
            if (const auto* skeleton = dynamic_cast<const engine::Skeleton*>(part.get())) icon = skeleton;
        }
    }
    ASSERT_TRUE(icon);
    g_gamedata->SetEnergy(30);
    Frame();
    EXPECT_TRUE(icon->isGrey());
    g_gamedata->SetEnergy(40);
    Frame();
    EXPECT_FALSE(icon->isGrey());
}

TEST_F(ControlsTest, TheFactoryKeepsOneStickAndTheNewestButtonOfEachSkill) {
    // Asking again gives the same stick but takes it off its parent, so a caller has to add it to
    // a scene anew.
    EXPECT_EQ(g_component->CreateJoyStick().get(), m_stick.get());
    EXPECT_FALSE(m_stick->parent());
    g_component->ClearJoyStick();
    // m_stick still holds the old stick, so its address cannot be reused and different pointers do
    // mean different sticks.
    EXPECT_NE(g_component->CreateJoyStick().get(), m_stick.get());

    // A shape outside the enum gives null and a failed check, and the button registered for skill
    // 7 stays.
    EXPECT_FALSE(g_component->CreateJoyButton({static_cast<eShape>(2), &m_skill}));
    EXPECT_THAT(m_checks.Take(), ElementsAre("error eShape"));
    EXPECT_EQ(g_component->QueryJoyButton(7), m_button.get());

    g_component->CreateJoyButton({eShape_Rectangle, &m_skill});
    Frame();  // nobody else holds it
    IJoyButton* newest = g_component->QueryJoyButton(7);
    // The corner point is 97.6 from the centre, outside a circle of 70, so a hit proves that the
    // rectangle has replaced the circle.
    EXPECT_TRUE(newest->IsHit({69, 69}));
    m_scene->addChild(newest);
    g_component->ClearJoyButton();
    EXPECT_FALSE(newest->parent());
    EXPECT_FALSE(g_component->QueryJoyButton(7));
}

}  // namespace
}  // namespace test
