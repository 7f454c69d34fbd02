/*
 * Takes skills from the press of a button to the request, and from the server's answer to what is
 * seen and heard. On the way out, Equip places a button, Drag and LetGo or a tap work it, and
 * Request or Requests reads what was sent. On the way in, the tests send answers themselves, for
 * the host or for the enemy, without needing a press first. The host stands at (1000, 1000), from
 * which the distances and angles follow.
 */
#include "Core/timer/TimerMgr.h"
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/ISkill.h"
#include "engine/input/Input.h"
#include "tests/Classes/support/BattleShow.h"
#include "tests/Classes/support/BattleTest.h"

namespace test {
namespace {

using engine::input;
using engine::Vec2;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

constexpr long long kEnemy = 2;
constexpr Vec2 kSlot{1000, 500};

constexpr int kVolley = 1011;     // aimed in a direction; locks for 250 ms
constexpr int kAirstrike = 1013;  // aimed at a point within 700
constexpr int kBlink = 2011;      // carries the caster
constexpr int kSnare = 4011;      // needs a target, and shows on it
/// More than any view of these skills stays.
constexpr int kLongestEffectMs = 1000;

class SkillTest : public BattleTest {
protected:
    void StartWithEnemyAt(Vec2 position) {
        Start({kHostSetup, {.id = kEnemy, .position = position}});
        // The energy is given after the start, so that a lack of it never keeps a cast from going
        // out.
        g_gamedata->SetEnergy(kEnergy);
    }

    /// Puts a button of that skill at `kSlot`.
    void Equip(int skillId) {
        // m_button keeps the button alive, since the event below passes on only a raw pointer.
        m_button = g_component->CreateJoyButton({eShape_Circle, g_config->GetAllSkillConfig().Find(skillId)});
        m_slot->setPosition(kSlot);
        m_slot->removeAllChildren();
        m_slot->addChild(m_button);
        g_core->GetCurrentSceneLayer()->addChild(m_slot);
        g_core->PushEvent(EVENT_GAME_UI_CREATE_SKILL_BTN, m_button.get());
    }

    /// Presses the button and, once that is no tap any more, drags the finger along the points.
    void Drag(std::initializer_list<Vec2> path) {
        input().touchDown(0, kSlot);
        Run(100);
        // Remembers the last point, because LetGo must lift the finger where the drag ended. The
        // two are separate so that a test can look at the aim, or change the battle, while the
        // finger is down.
        for (const Vec2 point : path) input().touchMove(0, m_finger = point);
    }
    void LetGo() { input().touchUp(0, m_finger); }

    std::vector<oCLIENT_CAST_SKILL_REQ> Requests() {
        // Gives a request time to go out, which matters most where none is expected.
        Run(30);
        return m_server.TakeAll<oCLIENT_CAST_SKILL_REQ>(CLIENT_CAST_SKILL_REQ);
    }
    oCLIENT_CAST_SKILL_REQ Request() { return m_server.Expect<oCLIENT_CAST_SKILL_REQ>(CLIENT_CAST_SKILL_REQ); }

    static oSERVER_CAST_SKILL_AWS Answer(long long caster, int skillId) {
        oSERVER_CAST_SKILL_AWS answer;
        answer.set_code(ERROR_NO_ERROR);
        answer.set_caster(caster);
        answer.set_skill_id(skillId);
        answer.set_turret_angle(200);
        answer.set_energy(75);
        // The caster's present position, so an answer does not move the tank unless a test puts in
        // another one.
        Put(answer.mutable_tank_position(), PositionOf(caster));
        return answer;
    }

    /// The ids of the skill module's timers that have not ended.
    static std::vector<int> SkillTimers() {
        // Timers are compared by their owner as an ITimer, and that base may lie at another
        // address than the ISkill one, so the pointer has to be cast first.
        const auto* skill = dynamic_cast<const tcore::ITimer*>(g_skill);
        std::vector<int> ids;
        for (const auto& started : static_cast<const tcore::TimerMgr*>(tcore::TimerMgr::GetInstance())->LiveTimers()) {
            if (started.identity.owner == skill) ids.push_back(started.identity.id);
        }
        return ids;
    }

    static const engine::Node& CancelNode() {
        return *g_core->GetCurrentSceneLayer()->GetUIRoot()->find("pnl_base/node_cancel");
    }

    engine::Ref<engine::Node> m_slot = engine::make<engine::Node>();
    engine::Ref<IJoyButton> m_button;
    Vec2 m_finger;
};

TEST_F(SkillTest, ATapAimsAtTheTargetAndADragByHand) {
    StartWithEnemyAt({1000, 1300});
    Equip(kAirstrike);
    // 40 points to the side is still no aiming by hand, so the cast goes to the enemy at (1000,
    // 1300).
    Drag({kSlot + Vec2(-40, 0)});
    LetGo();
    const auto tapped = Request();
    EXPECT_EQ(tapped.skill_id(), kAirstrike);
    EXPECT_EQ(game::ToPoint(tapped.position()), Vec2(1000, 1300));
    EXPECT_FALSE(m_button->IsVisible()) << "the public cooldown runs";

    // Waits out the public cooldown, which would refuse the next cast.
    Run(200);
    const std::size_t parts = ViewOf(kHostId)->children().size();
    // Once the finger has been far out the aim stays with the hand, even at 30 points, less than
    // the 40 that counted as a tap before.
    Drag({kSlot + Vec2(400, 0), kSlot + Vec2(30, 0)});
    // While aiming, two more nodes hang on the host's view, and they go when the finger is lifted.
    EXPECT_THAT(ViewOf(kHostId)->children(), SizeIs(parts + 2));
    LetGo();
    // The full range of 700 belongs to 150 points, so 30 points aim 140 units away, at x 1140.
    EXPECT_NEAR(Request().position().x(), 1000 + 700 * 30.0 / 150, 0.01);
    EXPECT_THAT(ViewOf(kHostId)->children(), SizeIs(parts));

    Run(200);
    Equip(kVolley);
    // The direction is about 135.6 degrees and is cut to 135, not rounded to 136.
    Drag({kSlot + Vec2(-100, 98)});
    Run(50);
    EXPECT_EQ(ViewOf(kHostId)->GetMuzzleAngle(), 135);
    LetGo();
    EXPECT_EQ(Request().turret_angle(), 135);

    // The volley locks for 250 ms, so the next skill has to wait that long.
    Run(250);
    Equip(kSnare);
    TapAt(kSlot);
    EXPECT_EQ(Request().target(), kEnemy);
}

TEST_F(SkillTest, ACancelledCastFreesTheGunAndOnlyAMoveOutOfTheAreaCastsAgain) {
    StartWithEnemyAt({1000, 1300});
    Equip(kVolley);
    Drag({CancelNode().toWorld({})});
    EXPECT_THAT(CancelNode().children(), SizeIs(1));
    LetGo();
    EXPECT_THAT(Requests(), IsEmpty());
    EXPECT_THAT(CancelNode().children(), IsEmpty());
    // The gun goes back to 90 from where the drag had turned it.
    EXPECT_EQ(ViewOf(kHostId)->GetMuzzleAngle(), 90);

    // A tap sends no move, so the finger still counts as being in the cancel area and nothing is
    // cast.
    TapAt(kSlot);
    EXPECT_THAT(Requests(), IsEmpty());
    // The move to the slot, though it goes nowhere, leaves the cancel area and makes casting
    // possible again.
    Drag({kSlot});
    LetGo();
    EXPECT_EQ(Request().turret_angle(), 90);
}

TEST_F(SkillTest, NothingIsCastWithoutANeededTargetOrByTheDead) {
    // About 1273 units from the host, too far away to become the snare's target.
    StartWithEnemyAt({1900, 1900});
    Equip(kSnare);
    TapAt(kSlot);
    // Without a cast no cooldown begins, so the button stays.
    EXPECT_TRUE(m_button->IsVisible());

    Equip(kVolley);
    Drag({kSlot});
    // The host dies while the finger is down; lifting it must not cast any more.
    PushDeath(kHostId, kEnemy);
    LetGo();
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(SkillTest, TheHostsAnswerChargesLocksAndCoolsDownAndARefusalReleases) {
    StartWithEnemyAt({1000, 1300});
    Equip(kVolley);
    Watch({EVENT_CAST_SKILL_SUCCESS});
    TapAt(kSlot);
    oSERVER_CAST_SKILL_AWS refusal = Answer(kHostId, kVolley);
    // An answer without its code does not count as a success.
    refusal.clear_code();
    m_server.Send(SERVER_CAST_SKILL_AWS, refusal);
    EXPECT_TRUE(m_button->IsVisible());
    EXPECT_THAT(TakeEvents(), IsEmpty());

    game::Host()->SetAttrInt64(dc::player::max_energy, 0);
    m_server.Send(SERVER_CAST_SKILL_AWS, Answer(kHostId, kVolley));
    EXPECT_THAT(TakeEvents(), SizeIs(1));
    // The answer's energy is taken over even though the host's maximum is 0.
    EXPECT_EQ(g_gamedata->GetEnergy(), 75);
    EXPECT_EQ(g_gamedata->GetSkillPublicCD(), engine::wallClockMs() + 250);
    EXPECT_THAT(VolumesOf("fire_scatter.mp3"), ElementsAre(1));
    Run(200);
    // 200 ms is within the volley's lock of 250, so the gun keeps the answer's angle; at 300 ms it
    // is free again.
    EXPECT_EQ(ViewOf(kHostId)->GetMuzzleAngle(), 200);
    Run(100);
    EXPECT_EQ(ViewOf(kHostId)->GetMuzzleAngle(), 90);
    // The skill's own cooldown lasts longer than the public one.
    EXPECT_FALSE(m_button->IsVisible());
}

TEST_F(SkillTest, AnothersCastShowsItsViewsForTheirTimeAndMayCarryIt) {
    StartWithEnemyAt({1900, 1900});
    oSERVER_CAST_SKILL_AWS blink = Answer(kEnemy, kBlink);
    Put(blink.mutable_position(), {1900, 1900});
    // The effect stays at the first position while the tank is carried to the second.
    Put(blink.mutable_tank_position(), {1600, 1000});
    m_server.Send(SERVER_CAST_SKILL_AWS, blink);
    EXPECT_EQ(PositionOf(kEnemy), Vec2(1600, 1000));
    EXPECT_EQ(ViewOf(kEnemy)->position(), Vec2(1600, 1000));
    EXPECT_THAT(EffectsOnMap(), ElementsAre(Vec2(1900, 1900)));
    EXPECT_THAT(EffectsOn(ViewOf(kEnemy)), SizeIs(1));
    // The volume follows from the new place, 600 units from the host; at the old one, about 1273
    // away, the sound would be fainter.
    EXPECT_THAT(VolumesOf("skill_dash.mp3"), ElementsAre(FloatNear(0.4f, 0.001f)));
    // The 75 in the answer belongs to the enemy and leaves the host's energy alone.
    EXPECT_EQ(g_gamedata->GetEnergy(), kEnergy);

    oSERVER_CAST_SKILL_AWS snare = Answer(kEnemy, kSnare);
    // No tank has this id: it costs one failed check and must not keep the host, next in the list,
    // from getting its effect. The unknown skill below accounts for the second check.
    snare.add_recver(77);
    snare.add_recver(kHostId);
    m_server.Send(SERVER_CAST_SKILL_AWS, snare);
    m_server.Send(SERVER_CAST_SKILL_AWS, Answer(kEnemy, 77));
    EXPECT_THAT(m_checks.Take(), SizeIs(2));
    EXPECT_THAT(EffectsOn(ViewOf(kHostId)), SizeIs(1));

    Run(650);
    EXPECT_THAT(EffectsOnMap(), IsEmpty());
    EXPECT_THAT(EffectsOn(ViewOf(kHostId)), IsEmpty());
}

TEST_F(SkillTest, EffectsAndGunLocksLastTheirTimeEvenPastTheBattle) {
    StartWithEnemyAt({1900, 1900});
    m_server.Send(SERVER_CAST_SKILL_AWS, Answer(kHostId, kVolley));
    oSERVER_CAST_SKILL_AWS blink = Answer(kEnemy, kBlink);
    Put(blink.mutable_position(), {1900, 1900});
    m_server.Send(SERVER_CAST_SKILL_AWS, blink);
    oSERVER_CAST_SKILL_AWS snare = Answer(kEnemy, kSnare);
    snare.add_recver(kHostId);
    m_server.Send(SERVER_CAST_SKILL_AWS, snare);
    // Holding the effects keeps them alive, so their parents can be checked after they have been
    // removed.
    std::vector<engine::Ref<engine::Node>> effects;
    // Collected while the battle still runs, as the map and the views belong to it.
    const engine::Node* parents[] = {game::CurrentMap(), ViewOf(kHostId), ViewOf(kEnemy)};
    for (const engine::Node* parent : parents) {
        for (const auto& child : parent->children()) {
            if (dynamic_cast<ISpine*>(child.get())) effects.push_back(child);
        }
    }
    // One on the map and one on the enemy from the blink, and one on the host from the snare.
    ASSERT_THAT(effects, SizeIs(3));
    ASSERT_THAT(SkillTimers(), testing::Contains(26));

    m_server.Send(SERVER_GAME_END_PUSH, oSERVER_GAME_END_PUSH());
    // The end of the battle must not cancel the timer, or what it is to undo would stay.
    EXPECT_THAT(SkillTimers(), testing::Contains(26));
    Run(kLongestEffectMs);
    EXPECT_THAT(SkillTimers(), IsEmpty());
    for (const auto& effect : effects) EXPECT_FALSE(effect->parent());
}

}  // namespace
}  // namespace test
