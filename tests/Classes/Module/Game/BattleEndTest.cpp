/*
 * Plays battles up to each way they can finish (an end push, a settlement, leaving, or news that
 * the battle is already over) and checks what remains. StartBusyBattle fills the battle with
 * moving tanks, a target, bullets and a pick-up, so that there is something of each sort to clean
 * up. The fixture also acts as the Java bridge and counts survival reports in m_survivalReports.
 * ExpectNothingLeft then looks for objects and state machines by id.
 */
#include "Module/Interface/IAim.h"
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IMatrix.h"
#include "Module/UI/Common/Scenes.h"
#include "engine/io/JavaBridge.h"
#include "tests/Classes/support/BattleTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// FindObject takes nothing but an id, so these must differ from one another and from kBattleId and
// kHostId, whatever the kind.
constexpr long long kEnemy = 2;
constexpr long long kBullets[] = {11, 12, 13};
constexpr long long kPickUp = 21;

class BattleEndTest : public test::BattleTest, private engine::JavaBridge {
protected:
    BattleEndTest() { engine::setJavaBridge(this); }
    // The bridge is taken back here so that the engine keeps no pointer to a destroyed fixture.
    ~BattleEndTest() override { engine::setJavaBridge(nullptr); }

    /// Both tanks move, the host aims and is about to turn, and bullets and a pick-up are about.
    void StartBusyBattle() {
        Start({kHostSetup, {.id = kEnemy, .position = {1300, 1000}}});
        PushMove(kEnemy, eState::move, {1300, 1000}, 90);
        g_core->PushEvent(EVENT_JOYSTICK_START);
        g_core->PushEvent(EVENT_JOYSTICK_CHANGED, 30);
        // A failed ASSERT leaves only this function, not the test that called it, so the bullets
        // and the pick-up would then be missing.
        ASSERT_TRUE(g_aim->GetTarget());
        for (const long long id : kBullets) {
            IObject* bullet = Enlist(dc::bullet::kKind, dc::battle::kBulletTable, id);
            bullet->SetAttrInt64(dc::bullet::battleid, kBattleId);
            bullet->SetAttrInt64(dc::bullet::config_id, g_config->GetAllBulletInfo().begin()->first);
        }
        Enlist(dc::prop::kKind, dc::battle::kPropTable, kPickUp);
    }

    static IObject* Enlist(const char* kind, int table, long long id) {
        // The row in the battle's table and the object itself are made separately and are tied
        // together by the id alone.
        game::BattleTable(table)->AddRowKeyInt64(id);
        return g_dccenter->CreateObjectByID(kind, id);
    }

    static void ExpectNothingLeft() {
        for (const long long id : {kBattleId, kHostId, kEnemy, kBullets[0], kBullets[1], kBullets[2], kPickUp}) {
            EXPECT_FALSE(g_dccenter->FindObject(id)) << id;
            EXPECT_EQ(g_fsm->CurrentState(id), kNoState) << id;
        }
    }

    void PushEnd() { m_server.Send(SERVER_GAME_END_PUSH, oSERVER_GAME_END_PUSH()); }
    void Leave() {
        g_core->PushEvent(EVENT_LEAVE_WAR);
        ASSERT_TRUE(EnterScene("kit_sheet"));
        // The extra second lets work that is still due after the change of scene run before the
        // caller looks for remains.
        Run(1000);
    }

    int m_survivalReports = 0;

private:
    bool callStatic(const engine::JavaCall& call) override {
        // Counts matching arguments rather than calls. Other calls add 0 and are answered with
        // true as well.
        m_survivalReports +=
            static_cast<int>(std::ranges::count(call.arguments, engine::JavaArgument("bosswar_alive_playernum")));
        return true;
    }
};

TEST_F(BattleEndTest, TheTanksOutliveTheEndUntilTheSettlementIsOver) {
    StartBusyBattle();
    Watch({EVENT_BATTLE_OVER, EVENT_PLAYER_RELEASE, EVENT_HOST_PLAYER_RELEASE, EVENT_WAR_END});
    PushEnd();
    // The host is announced twice, as a player and as the host, so two tanks give three release
    // events.
    EXPECT_THAT(TakeEvents(), ElementsAre(EVENT_BATTLE_OVER, EVENT_PLAYER_RELEASE, EVENT_HOST_PLAYER_RELEASE,
                                          EVENT_PLAYER_RELEASE, EVENT_WAR_END));
    for (const long long id : kBullets) EXPECT_FALSE(g_dccenter->FindObject(id)) << id;
    EXPECT_FALSE(ViewOf(kHostId));
    EXPECT_THAT(g_matrix->GetAround(kHostId), IsEmpty());
    Run(500);
    // The enemy was pushed as moving before the end, so an unchanged position after half a second
    // shows that it was halted while its object lives on.
    EXPECT_EQ(PositionOf(kEnemy), engine::Vec2(1300, 1000));
    EXPECT_EQ(m_survivalReports, 1);

    g_core->PushEvent(EVENT_SETTLEMENT_OVER);
    Run(300);
    ExpectNothingLeft();
    EXPECT_TRUE(m_server.ClosedByGame());
    EXPECT_FALSE(g_connection->QuerySession(eSession_Battle));
}

TEST_F(BattleEndTest, ADeadHostIsNeverReportedAsASurvivor) {
    StartBusyBattle();
    PushDeath(kHostId, kEnemy);
    PushEnd();
    Leave();
    EXPECT_EQ(m_survivalReports, 0);
}

TEST_F(BattleEndTest, ASettlementWithoutAnEndLeavesNoStateForTheNextBattle) {
    StartBusyBattle();
    PushDeath(kHostId, kEnemy);
    // No end push came before this, so the settlement itself has to finish the battle.
    g_core->PushEvent(EVENT_SETTLEMENT_OVER);
    Leave();
    ExpectNothingLeft();

    Start({kHostSetup, {.id = kEnemy, .position = {1300, 1000}}});
    Run(100);
    // The new battle uses the same ids. A machine left over from the first one would still be in
    // kStateDeath, and a leftover movement would carry the enemy away from its start.
    EXPECT_EQ(g_fsm->CurrentState(kHostId), kStateStop);
    EXPECT_EQ(PositionOf(kEnemy), engine::Vec2(1300, 1000));
}

TEST_F(BattleEndTest, ASettlementWithoutAnEndEndsTheBattleOnceAndASecondChangesNothing) {
    StartBusyBattle();
    Watch({EVENT_BATTLE_OVER, EVENT_PLAYER_RELEASE, EVENT_HOST_PLAYER_RELEASE, EVENT_WAR_END});
    g_core->PushEvent(EVENT_SETTLEMENT_OVER);
    EXPECT_THAT(TakeEvents(), ElementsAre(EVENT_BATTLE_OVER, EVENT_PLAYER_RELEASE, EVENT_HOST_PLAYER_RELEASE,
                                          EVENT_PLAYER_RELEASE, EVENT_WAR_END));
    // Nothing is run in between: here the tanks go within the event itself, while after an end
    // push they wait for the settlement.
    ExpectNothingLeft();
    EXPECT_EQ(m_survivalReports, 1);

    g_core->PushEvent(EVENT_SETTLEMENT_OVER);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(m_survivalReports, 1);
}

TEST_F(BattleEndTest, ABattleThatIsLeftLeavesNoObjectsAndNoNodes) {
    std::vector<int> nodes;
    for (int round = 0; round < 2; ++round) {
        StartBusyBattle();
        // The reference keeps the node alive after its scene is gone, so that its parent can still
        // be asked for. It is held in both rounds when the nodes are counted, so it does not upset
        // the comparison.
        const engine::Ref<engine::Node> minimap =
            game::CurrentRoot()->find("pnl_base/node_mini_map")->children().back();
        Run(200);
        Leave();
        ExpectNothingLeft();
        EXPECT_FALSE(minimap->parent());
        nodes.push_back(engine::Node::liveCount());
    }
    // The first battle builds what is kept for all, such as the aim marker.
    EXPECT_EQ(nodes[1], nodes[0]);
}

TEST_F(BattleEndTest, ALeftBattleEndsItsConnectionAndClockButAResumedOneKeepsThem) {
    const auto syncs = [this] {
        // Syncs on the battle connection come about once a second, so 1100 ms is long enough for
        // at least one if the clock is running.
        Run(1100);
        return m_server.TakeAll<oCFPID_TICK_SYNC_REQ>(CFPID_TICK_SYNC_REQ);
    };
    StartBusyBattle();
    m_server.Disconnect();
    m_server.Accept();
    Start({kHostSetup});
    EXPECT_FALSE(m_server.ClosedByGame()) << "the scene that made way for the resumed battle closed its connection";
    EXPECT_THAT(syncs(), testing::Not(IsEmpty()));

    Leave();
    EXPECT_TRUE(m_server.ClosedByGame());
    EXPECT_FALSE(g_connection->QuerySession(eSession_Battle));
    EXPECT_THAT(syncs(), IsEmpty());
}

TEST_F(BattleEndTest, ABattleThatIsAlreadyOverLeadsToTheLobby) {
    StartBusyBattle();
    const int skillId = g_config->GetAllRoleInfo().GetRole(kHostSetup.tankId)->skill1;
    // Makes sure that the button exists beforehand, since otherwise its absence below would prove
    // nothing.
    ASSERT_TRUE(g_component->QueryJoyButton(skillId));
    m_server.Send(SERVER_GAME_ALREADY_OVER, oSERVER_GAME_ALREADY_OVER());
    ExpectNothingLeft();
    EXPECT_FALSE(g_component->QueryJoyButton(skillId));
    // The objects are gone as soon as the message is handled, but the change of scene takes
    // further frames.
    EXPECT_TRUE(RunUntil([] { return game::InScene("main"); }));
}

}  // namespace
