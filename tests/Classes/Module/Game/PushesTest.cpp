/*
 * Sends server pushes into a battle and checks what they change: the events raised and their
 * order, attributes in the data tables, views on the map, state machines and sounds. A test
 * usually calls Start, names the events it cares about with Watch, sends a push through m_server
 * or a Push helper, and then compares TakeEvents with the exact list. Watch has to come before the
 * push, and TakeEvents hands over only what came since the last call. Some events are watched just
 * to show that they are not raised.
 */
#include "Module/Common/FlyWord.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IMap.h"
#include "Module/Interface/IMatrix.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "tests/Classes/support/BattleTest.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class PushesTest : public test::BattleTest {
protected:
    // Matches on the end of the file name, so the folder a sound is loaded from does not matter.
    // The volumes keep the order in which the audio engine lists its playing sounds.
    static std::vector<float> VolumesOf(const std::string& file) {
        std::vector<float> volumes;
        for (const auto& sound : engine::audio().playing()) {
            if (sound.file.ends_with(file)) volumes.push_back(sound.volume);
        }
        return volumes;
    }

    // Looks at the direct children of the current map only and picks them by dynamic_cast, in
    // child order. The pointers are borrowed from the map and hold only while those nodes stay
    // alive.
    template <class T>
    static std::vector<T*> OnMap() {
        std::vector<T*> found;
        for (engine::Node* node : game::CurrentMap()->children()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
};

TEST_F(PushesTest, TheHostDiesAndRelives) {
    Start({kHostSetup, {.id = 2, .position = {1300, 1000}}, {.id = 3, .position = {3000, 3000}}});
    // EVENT_KILL_MESSAGE is watched but missing from the list expected below: a first blood is
    // announced in place of the ordinary kill message.
    Watch({EVENT_PLAYER_SELF_DEAD, EVENT_PLAYER_DEAD, EVENT_FIRST_BLOOD, EVENT_KILL_MESSAGE, EVENT_PLAYER_RELIVE});
    g_core->PushEvent(EVENT_JOYSTICK_START);
    oSERVER_DEATH_PUSH push;
    push.set_death_player(kHostId);
    push.set_shot_player(2);
    push.set_is_first_blood(1);
    push.add_assist_list()->set_id(3);
    m_server.Send(SERVER_DEATH_PUSH, push);

    EXPECT_THAT(TakeEvents(), ElementsAre(EVENT_PLAYER_SELF_DEAD, EVENT_PLAYER_DEAD, EVENT_FIRST_BLOOD));
    EXPECT_FALSE(ViewOf(kHostId)->isVisible());
    // Tank 2 stands 300 units from the host and would have it in its surroundings, so an empty
    // list shows that the dead host has left the matrix.
    EXPECT_THAT(g_matrix->GetAround(2), IsEmpty());
    EXPECT_EQ(game::Host()->GetAttrInt64(dc::player::death_num), 1);
    EXPECT_EQ(game::FindTank(3)->GetAttrInt64(dc::player::assist_count), 1);
    // A dead host must not answer the joystick: after 200 more it still lies where it died.
    g_core->PushEvent(EVENT_JOYSTICK_START);
    Run(200);
    EXPECT_EQ(PositionOf(kHostId), Vec2(1000, 1000));

    // The relive puts the host at a new spot, in the stop state although the joystick was started
    // before, and back into the surroundings of tank 2.
    PushRelive(kHostId, {1400, 1200});
    EXPECT_THAT(TakeEvents(), ElementsAre(EVENT_PLAYER_RELIVE));
    EXPECT_EQ(g_fsm->CurrentState(kHostId), kStateStop);
    EXPECT_TRUE(ViewOf(kHostId)->isVisible());
    EXPECT_EQ(ViewOf(kHostId)->position(), Vec2(1400, 1200));
    EXPECT_THAT(g_matrix->GetAround(2), ElementsAre(kHostId));
}

// Volume falls in a straight line with the distance from the host at (1000, 1000): 250 units give
// 1 - 250/1000 = 0.75. At 1000.9 units the sound still plays, at volume 0, while at 1001 it is not
// started at all, hence two volumes for three deaths.
TEST_F(PushesTest, ADeathIsHeardUpTo1000UnitsAway) {
    Start({kHostSetup,
           {.id = 2, .position = {1250, 1000}},
           {.id = 3, .position = {2000.9f, 1000}},
           {.id = 4, .position = {2001, 1000}}});
    for (const int id : {2, 3, 4}) PushDeath(id, kHostId);
    EXPECT_THAT(VolumesOf("explode_big.mp3"), ElementsAre(FloatEq(0.75f), FloatEq(0)));
}

TEST_F(PushesTest, OutsideABattleOnlyTheKillIsAnnounced) {
    // Only the session is opened and Start is not called, so there are no tanks for the pushes to
    // act on. The kill messages still come, EVENT_PLAYER_DEAD does not, and the monster push
    // creates no object but leaves one entry in m_checks.
    m_server.Open(eSession_Battle);
    Watch({EVENT_PLAYER_DEAD, EVENT_CONTINUE_KILL_MESSAGE, EVENT_KILL_MESSAGE});
    PushDeath(2, 3);
    EXPECT_THAT(TakeEvents(), ElementsAre(EVENT_CONTINUE_KILL_MESSAGE, EVENT_KILL_MESSAGE));
    PushMonster({.id = 2});
    EXPECT_FALSE(g_dccenter->FindObject(2));
    EXPECT_THAT(m_checks.Take(), SizeIs(1));
}

TEST_F(PushesTest, ANewStageChangesTheAttackAtOnceAndTheHostsSizeWhenThereIsRoom) {
    Start({kHostSetup, {.id = 2}});
    Watch({EVENT_PLAYER_EXP_CHANGE, EVENT_ATTR_CHANGE});
    // Both tanks get the same push, so any difference afterwards comes from one of them being the
    // host.
    for (const long long id : {kHostId, 2LL}) {
        oSERVER_ATTR_CHANGE_PUSH push = Unchanged(id);
        push.set_tank_id(103);
        push.set_period(3);
        push.set_ingame_level(9);
        push.set_speed_base(350);
        push.set_max_hp(1500);
        m_server.Send(SERVER_ATTR_CHANGE_PUSH, push);
        EXPECT_THAT(TakeEvents(), ElementsAre(EVENT_PLAYER_EXP_CHANGE, EVENT_ATTR_CHANGE));
    }
    const IObject* host = game::Host();
    // The skill of the old stage has to go when that of the new one arrives; a row left behind
    // would give the host both.
    EXPECT_FALSE(host->FindTable(dc::player::kSkillTable)->FindRow(1001));
    EXPECT_TRUE(host->FindTable(dc::player::kSkillTable)->FindRow(1002));
    EXPECT_EQ(host->GetAttrFloat(dc::player::speed), 350);
    EXPECT_EQ(host->GetAttrFloat(dc::player::hp), 1500);
    EXPECT_EQ(host->GetAttrInt64(dc::player::period), 3);
    EXPECT_EQ(game::FindTank(2)->GetAttrFloat(dc::player::radius), 54);

    // Tank 2 took the new radius of 54 at once, but the host keeps 48 until it moves. The growth
    // still to come waits in new_radius, which returns to 0 once it has been applied.
    EXPECT_EQ(host->GetAttrFloat(dc::player::radius), 48);
    g_core->PushEvent(EVENT_JOYSTICK_START);
    Run(40);
    EXPECT_EQ(host->GetAttrFloat(dc::player::radius), 54);
    EXPECT_EQ(host->GetAttrFloat(dc::player::new_radius), 0);
}

TEST_F(PushesTest, HitPointsChangeWithANumberOrGoToTheShield) {
    Start();
    // The steps build on each other. When the pushed hit points differ from the current ones, they
    // are taken over and the shield ends at 0; when they are equal, the change goes to the shield.
    // So 50.9 at an unchanged 900 gives a shield of 50, and -20 then leaves 30. The number shown
    // is the loss, so a gain for the shield reads "-50". The last step pushes no change, and its
    // "75" is 975.5 - 900 without the fraction.
    const struct {
        float pushed, change, hp, shield;
        const char* number;
    } steps[] = {
        {900, -100, 900, 0, "100"},
        {900, 50.9f, 900, 50, "-50"},
        {900, -20, 900, 30, "20"},
        {975.5f, 0, 975.5f, 0, "75"},
    };
    for (const auto& step : steps) {
        oSERVER_HP_RECOVER push;
        push.set_player_id(kHostId);
        push.set_cur_hp(step.pushed);
        push.set_change(step.change);
        m_server.Send(SERVER_HP_RECOVER, push);
        EXPECT_EQ(game::Host()->GetAttrFloat(dc::player::cur_hp), step.hp);
        EXPECT_EQ(game::Host()->GetAttrFloat(dc::player::hp_shield), step.shield);
        // Words of earlier steps may still be on the map; the last child is the newest, and its
        // first child is the label.
        const auto* label = dynamic_cast<engine::Label*>(OnMap<game::FlyWord>().back()->children().front().get());
        EXPECT_EQ(label->text(), step.number);
    }

    oSERVER_ENERGY_RECOVER energy;
    energy.set_player_id(kHostId);
    energy.set_energy(40);
    m_server.Send(SERVER_ENERGY_RECOVER, energy);
    EXPECT_EQ(g_gamedata->GetEnergy(), 40);
}

TEST_F(PushesTest, ATowerComesAndFallsWithItsCell) {
    Start();
    Watch({EVENT_CREATE_MONSTER_AFTER_PUSH, EVENT_ELITE_DEAD, EVENT_TOWER_DEAD, EVENT_PLAYER_DEAD});
    PushMonster({.id = 2, .position = {1300, 1000}, .tankId = 905, .type = ePlayerType::tower});
    EXPECT_THAT(OnMap<ITank>(), SizeIs(2));

    oSERVER_MONSTER_DEATH_PUSH push;
    push.set_id(2);
    push.set_shot_id(kHostId);
    // A grid id is row * columns + column. With 58 columns, row 50 and column 4 make 2904. Rows
    // count from the top, so the cell covers x 384 to 480 and y 672 to 768, where the point (430,
    // 720) checked below lies.
    push.set_grid_id(50 * game::CurrentMap()->columns() + 4);
    m_server.Send(SERVER_MONSTER_DEATH_PUSH, push);
    EXPECT_THAT(TakeEvents(), ElementsAre(EVENT_CREATE_MONSTER_AFTER_PUSH, EVENT_TOWER_DEAD, EVENT_PLAYER_DEAD));
    EXPECT_THAT(OnMap<ITank>(), SizeIs(1));
    EXPECT_EQ(g_game->GetBattle()->GetAttrInt64(dc::battle::death_count), 1);
    EXPECT_FALSE(g_map->CheckIfBlock(430, 720, game::CurrentMap()));
}

TEST_F(PushesTest, AnExpeditionReliveLeavesOneViewAndOneSetOfCallbacks) {
    Start(Info({kHostSetup}, eMatchType::expedition));
    PushDeath(kHostId, 0);
    game::Host()->SetAttrFloat(dc::player::new_radius, 90);  // the tank that died was still to grow
    Watch({EVENT_EXPEDITION_RELIEVE});
    oSERVER_EXPEDITION_RELIVE_PUSH push;
    push.set_id(kHostId);
    *push.mutable_player() =
        Snapshot({.id = kHostId, .position = {900, 1400}, .group = kHostGroup, .tankId = 201, .angle = 90});
    // The capture has to begin before the push is sent, since the message looked for is printed
    // while the push is handled.
    testing::internal::CaptureStdout();
    m_server.Send(SERVER_EXPEDITION_RELIVE_PUSH, push);

    // The host's machine is kept, not begun a second time.
    EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(HasSubstr("already init fsm")));
    EXPECT_THAT(TakeEvents(), ElementsAre(EVENT_EXPEDITION_RELIEVE));
    // Exactly one tank view may remain, the one that now belongs to the host. The view of the dead
    // tank would show up here as a second element.
    EXPECT_THAT(OnMap<ITank>(), ElementsAre(ViewOf(kHostId)));
    EXPECT_EQ(g_fsm->CurrentState(kHostId), kStateStop);
    EXPECT_EQ(game::BattleTable(dc::battle::kPlayerTable)->RowCount(), 1);
    EXPECT_EQ(game::Host()->GetAttrFloat(dc::player::new_radius), 0);

    // Drops what was sent so far, so that only the joystick event below is counted. A second set
    // of callbacks would send the move twice.
    m_server.TakeBytes();
    g_core->PushEvent(EVENT_JOYSTICK_CHANGED, 45);
    EXPECT_THAT(m_server.TakeAll<oCFPID_STATE_MOVE>(CFPID_STATE_MOVE), SizeIs(1));
}

}  // namespace
