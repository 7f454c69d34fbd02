/*
 * Checks how a battle is built from the information that the server sends, and what happens when
 * that information is early, refused, sent over the wrong connection or nonsensical. Info composes
 * the message from tank setups, and Start sends it and brings the battle up. The results are then
 * read from the object tables, the state machines, the matrix and the scene. Tests that send
 * messages by hand open their connection themselves.
 */
#include <limits>
#include <utility>

#include "Module/Common/MapEffects.h"
#include "Module/Interface/Config/BattleTables.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IMap.h"
#include "Module/Interface/IMatrix.h"
#include "Module/UI/Common/Scenes.h"
#include "engine/audio/Audio.h"
#include "tests/Classes/support/BattleTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using BattleStartTest = test::BattleTest;

TEST_F(BattleStartTest, BuildsTheBattleFromItsInformation) {
    Watch({EVENT_WAR_START, EVENT_PLAYER_CREATED, EVENT_HOST_PLAYER_CREATED});
    // The host stands in the middle on purpose, so that the order of the events and of the player
    // table can be told from one that puts the host first. Tank 3 arrives without hit points.
    Start({{.id = 2, .position = {1300, 1000}, .tankId = 201}, kHostSetup, {.id = 3, .position = {900, 900}, .hp = 0}});

    EXPECT_TRUE(game::InScene("chaoswar"));
    // Tanks are announced in the order of the message, and the host's own event follows its
    // general one: 2, host, host again, 3.
    EXPECT_THAT(TakeEvents(), ElementsAre(EVENT_WAR_START, EVENT_PLAYER_CREATED, EVENT_PLAYER_CREATED,
                                          EVENT_HOST_PLAYER_CREATED, EVENT_PLAYER_CREATED));
    EXPECT_THAT(game::BattleTable(dc::battle::kPlayerTable)->CopyColumn(dc::kKeyColumn), ElementsAre(2, kHostId, 3));
    const IObject* battle = g_game->GetBattle();
    EXPECT_EQ(battle->GetAttrInt64(dc::battle::end_time) - battle->GetAttrInt64(dc::battle::start_time), kBattleMs);

    EXPECT_EQ(game::Host()->GetAttrFloat(dc::player::radius), 48);
    EXPECT_EQ(game::Host()->GetAttrFloat(dc::player::speed), kSpeed);
    EXPECT_EQ(game::Host()->FindTable(dc::player::kSkillTable)->RowCount(), 4);
    EXPECT_EQ(g_gamedata->GetEnergy(), kEnergy);
    EXPECT_EQ(ViewOf(2)->position(), engine::Vec2(1300, 1000));
    EXPECT_GT(game::CurrentMap()->layer("decoration2")->localZ(), ViewOf(2)->localZ());
    EXPECT_THAT(engine::audio().playing(), Contains(Field(&engine::Audio::Playing::file, EndsWith("battle_bgm.mp3"))));

    // A tank that arrives with no hit points starts out dead: hidden, in kStateDeath and missing
    // from what the matrix finds around the host.
    EXPECT_FALSE(ViewOf(3)->isVisible());
    EXPECT_EQ(g_fsm->CurrentState(3), kStateDeath);
    EXPECT_THAT(g_matrix->GetAround(kHostId), ElementsAre(2));
}

TEST_F(BattleStartTest, PushesThatOutrunTheSceneWaitForIt) {
    oSERVER_DEATH_PUSH push;
    push.set_death_player(2);
    push.set_shot_player(kHostId);
    m_server.Open(eSession_Battle);
    // Both frames go out in one piece, so the death is there before the scene of the battle is. It
    // has to be kept until tank 2 exists, or it would be lost.
    m_server.SendBytes(
        m_server.Frame(SERVER_GAME_INFO, Info({kHostSetup, {.id = 2, .position = {1300, 1000}}}).SerializeAsString()) +
        m_server.Frame(SERVER_DEATH_PUSH, push.SerializeAsString()));
    AwaitBattle();
    EXPECT_EQ(g_fsm->CurrentState(2), kStateDeath);
}

TEST_F(BattleStartTest, ARefusalClearsTheLastBattleAndStartsNone) {
    Start();
    const tcore::ISceneLayer* layer = game::CurrentLayer();
    // An information message with nothing set counts as a refusal. It still ends the battle under
    // way, but the layer stays the same because no new scene is entered.
    m_server.Send(SERVER_GAME_INFO, oSERVER_GAME_INFO());
    EXPECT_THAT(m_checks.Take(), SizeIs(1));
    EXPECT_FALSE(g_game->GetBattle());
    EXPECT_FALSE(game::Host());
    EXPECT_EQ(g_fsm->CurrentState(kHostId), kNoState);
    Frame();
    EXPECT_EQ(game::CurrentLayer(), layer);
}

TEST_F(BattleStartTest, OnlyTheBattleConnectionStartsABattle) {
    test::FakeGameServer gate(*this);
    gate.Open(eSession_Gate);
    gate.Send(SERVER_GAME_INFO, Info({kHostSetup}));
    Run(300);
    EXPECT_FALSE(g_game->GetBattle());
    EXPECT_TRUE(game::InScene("kit_sheet"));

    Start();
    // The message names the host at another place, so a battle rebuilt from it would show in the
    // host's position.
    gate.Send(SERVER_GAME_INFO, Info({{.id = kHostId, .position = {1200, 900}}}));
    Run(300);
    EXPECT_EQ(PositionOf(kHostId), kHostSetup.position) << "the battle under way stays";
}

TEST_F(BattleStartTest, AChainOfStagesThatLeadsBackToItselfIsPreloadedOnce) {
    // The configuration is shared and normally read-only, hence the cast. The stage is made its
    // own successor, the shortest possible circle, and a preload that followed it without noticing
    // the repeat would never finish.
    auto& stage = const_cast<oTankConfig&>(*g_config->GetAllTankInfo().GetTank(kHostSetup.tankId));
    const int next = std::exchange(stage.next_id, kHostSetup.tankId);
    Start();
    // Put back before the expectations, so that later users of the configuration find the old
    // value.
    stage.next_id = next;
    EXPECT_TRUE(g_game->GetBattle());
    EXPECT_TRUE(game::InScene("chaoswar"));
}

TEST_F(BattleStartTest, NonsenseInASnapshotIsHarmless) {
    // The third tank carries the id of the battle itself, and the fourth is given another battle's
    // id on the next line. player() counts from zero, so player(3) is tank 4 and player(1) is tank
    // 2.
    oSERVER_GAME_INFO info = Info({kHostSetup, {.id = 2}, {.id = kBattleId}, {.id = 4}});
    Set(*info.mutable_player(3), dc::player::battleid, kBattleId + 1);
    oObject& odd = *info.mutable_player(1);
    Set(odd, dc::player::x, std::numeric_limits<float>::quiet_NaN());
    Set(odd, dc::player::speed_base, std::numeric_limits<float>::max());
    Set(odd, dc::player::hp, 0);
    Set(odd, dc::player::max_energy, 0);
    Set(odd, dc::player::angle, 0);
    // 9999 is far beyond the 311 attributes that the shipped kinds have together.
    odd.mutable_attrs()->rbegin()->set_index(9999);
    info.add_grids(-7);
    info.add_grids(INT_MAX);
    Start(info);
    EXPECT_THAT(m_checks.Take(), Not(IsEmpty()));
    // The NaN must not reach the position, where it would spoil every later calculation: x ends as
    // 0.
    EXPECT_EQ(PositionOf(2).x, 0);
    // The tank with the same id has not taken the place of the battle object.
    EXPECT_STREQ(g_game->GetBattle()->GetName(), dc::battle::kKind);
    EXPECT_TRUE(game::FindTank(4));
    EXPECT_THAT(game::BattleTable(dc::battle::kPlayerTable)->CopyColumn(dc::kKeyColumn), Not(Contains(4)))
        << "listed only in the battle that its \"battleid\" names";

    PushMove(2, eState::move, {std::numeric_limits<float>::infinity(), 1e30f}, INT_MAX);
    Run(100);
    EXPECT_TRUE(std::isfinite(PositionOf(2).x) && std::isfinite(PositionOf(2).y));
}

}  // namespace
