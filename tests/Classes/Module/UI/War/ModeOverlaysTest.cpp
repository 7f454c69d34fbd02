// The overlays of the boss battle, the story and the expedition.

#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUI.h"
#include "Module/UI/Common/Scenes.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/LoadingBar.h"
#include "tests/Classes/support/OverlayTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr long long kMate = 2;

class BossOverlayTest : public test::OverlayTest {
protected:
    static constexpr long long kBoss = 9;
    static constexpr int kBossGuard = 6;
    static constexpr int kBossMap = 4;

    // Host and mate share one group, so later a kill, a share of damage or a camera switch
    // concerns the same side. The message carries a map index and no grids.
    static oSERVER_GAME_INFO Raid() {
        oSERVER_GAME_INFO info = Info({kHostSetup, {.id = kMate, .position = {700, 700}, .group = kHostGroup}}, boss);
        info.clear_grids();
        info.set_map_index(kBossMap);
        return info;
    }

    void HurtBoss(float hp) {
        oSERVER_HP_RECOVER push;
        push.set_player_id(kBoss);
        push.set_cur_hp(hp);
        m_server.Send(SERVER_HP_RECOVER, push);
    }

    void PushDamage(const std::vector<std::pair<long long, long long>>& entries) {
        oSERVER_KPI_PUSH push;
        for (const auto& [account, damage] : entries) {
            oPlayerKpi* entry = push.add_kpi_list();
            entry->set_account(account);
            entry->set_kpi(damage);
        }
        m_server.Send(SERVER_KPI_PUSH, push);
    }

    // Returns one percentage per row, in the order of the list's children. The list has to be on
    // screen, because the result of FindShown is used at once.
    std::vector<float> Bars(const char* list) const {
        std::vector<float> percents;
        for (const auto& row : FindShown(list)->children()) {
            percents.push_back(row->find<engine::LoadingBar>("img_contribute_bg")->percent());
        }
        return percents;
    }

    // Gives one flag per life icon in child order, true where the picture of the dead tank is
    // visible.
    std::vector<bool> LivesLost() const {
        std::vector<bool> lost;
        for (const auto& row : FindShown("lsv_life_remain")->children()) {
            lost.push_back(row->child("img_tank_dead")->isVisible());
        }
        return lost;
    }
};

TEST_F(BossOverlayTest, TheBossIsAnnouncedAndSpeaksOnceAtEachTenth) {
    Start(Raid());
    m_server.Send(SERVER_WARNING_PUSH, oSERVER_WARNING_PUSH());
    EXPECT_EQ(TakePlays("elite_appearing"), 1);
    // The warning alone plays a sound. The panel waits for the boss itself, which comes with the
    // next push.
    EXPECT_FALSE(FindShown("pnl_boss_info"));
    PushGuard(Guard(kBoss, elite_boss, kBossGuard));
    EXPECT_EQ(TakePlays("boss_arrive"), 1);
    EXPECT_EQ(TextAt("txt_boss_name"), "Colossus");

    // Each row is the health pushed, the roars and the last words expected, with 1000 as the full
    // health. 850 is silent and 805 already roars for the tenth at 800. After that neither the
    // rise to 830 nor 800 itself repeats it. 100 brings the last words in place of a roar, and 50
    // brings nothing.
    const std::tuple<float, int, int> hits[] = {{850, 0, 0}, {805, 1, 0}, {830, 0, 0},
                                                {800, 0, 0}, {100, 0, 1}, {50, 0, 0}};
    for (const auto& [hp, roars, lastWords] : hits) {
        HurtBoss(hp);
        // TakePlays has to count from its previous call, since one roar is expected at 805 and
        // none at 830.
        EXPECT_EQ(TakePlays("boss_roar"), roars) << hp;
        EXPECT_EQ(TakePlays("boss_failing"), lastWords) << hp;
    }
    // Panel and bar are read after a wait, when both stand at the last value pushed: 50 of 1000 is
    // 5 percent.
    Run(1100);
    EXPECT_EQ(TextAt("pnl_boss_info/txt_hp"), "50/1000");
    EXPECT_FLOAT_EQ(game::g_boss_hp->percent(), 5);
}

TEST_F(BossOverlayTest, AReconnectFindsTheBossAndTheDamageSentWhileLoading) {
    oSERVER_GAME_INFO info = Raid();
    *info.add_player() = Guard(kBoss, elite_boss, kBossGuard);
    oSERVER_KPI_PUSH damage;
    // The damage is left unset and so reads as 0. The mate still gets a row in the rank list.
    damage.add_kpi_list()->set_account(kMate);
    m_server.Open(eSession_Battle);
    // Both frames leave in one piece, so the damage arrives directly behind the game info and
    // before AwaitBattle has seen the battle start. An overlay that took only later pushes would
    // show an empty list.
    m_server.SendBytes(test::FakeGameServer::Frame(SERVER_GAME_INFO, info.SerializeAsString()) +
                       test::FakeGameServer::Frame(SERVER_KPI_PUSH, damage.SerializeAsString()));
    AwaitBattle();
    EXPECT_EQ(TextAt("pnl_boss_info/txt_hp"), "1000/1000");
    EXPECT_THAT(Column(FindShown("lsv_rank"), "txt_name"), ElementsAre("Tank 2"));
}

TEST_F(BossOverlayTest, TheDeadWatchTheBossAndTheLastLifeOffersNoRevival) {
    Start(Raid());
    PushGuard(Guard(kBoss, elite_boss, kBossGuard));
    EXPECT_THAT(LivesLost(), ElementsAre(false, false, false));
    for (const int deaths : {1, 2, 3}) {
        // In the second and third round this also proves that the revival at the end of the round
        // before brought the camera back from the boss.
        EXPECT_TRUE(CameraIsOn(kHostId));
        PushDeath(kHostId, kBoss);
        Run(2100);
        EXPECT_TRUE(CameraIsOn(kBoss));
        // Lives are lost from the last icon to the first: one death gives false, false, true, two
        // give false, true, true, and the third marks all of them.
        EXPECT_THAT(LivesLost(), ElementsAre(deaths > 2, deaths > 1, true));
        EXPECT_EQ(FindShown("pnl_reborn") != nullptr, deaths < 3);
        PushRelive(kHostId, kHostSetup.position);
    }
}

TEST_F(BossOverlayTest, ContributionsAreSharesOfTheBestAndEmptyWithoutOne) {
    Start(Raid());
    PushDamage({});
    // The best damage is 0 here, so a share cannot be found by dividing by it. Both bars have to
    // stay at 0.
    PushDamage({{kMate, 0}, {kHostId, 0}});
    EXPECT_THAT(Bars("lsv_rank"), ElementsAre(0, 0));

    // The best has 400 and fills its bar, and 100 of 400 gives the host 25. Account 77 is not
    // among the players of the raid and gets no row.
    PushDamage({{kMate, 400}, {kHostId, 100}, {77, 1}});
    EXPECT_THAT(Bars("lsv_rank"), ElementsAre(100, 25));
    EXPECT_THAT(Bars("lsv_current_player_rank"), ElementsAre(25));

    // A push replaces the earlier list as a whole. The host is missing from this one, so his row
    // in the ranking goes blank and his own line falls back to 0.
    PushDamage({{kMate, 500}});
    EXPECT_THAT(Column(FindShown("lsv_rank"), "txt_contribute"), ElementsAre("500", ""));
    EXPECT_THAT(Column(FindShown("lsv_current_player_rank"), "txt_contribute"), ElementsAre("0"));
    PushDamage({});
    EXPECT_THAT(Bars("lsv_rank"), ElementsAre(0, 0));

    ASSERT_TRUE(EnterScene("kit_sheet"));
    // The battle scene is gone by now. Nothing is expected of this push except that it is survived
    // without the overlay.
    PushDamage({{kMate, 600}});
}

class StoryOverlayTest : public test::OverlayTest {
protected:
    void StartLevel(int id) {
        oSERVER_GAME_INFO info = Info({kHostSetup}, plot);
        info.set_id(id);
        Start(info);
    }

    // Reports a count for one kind of guard. The id is that of the kind, the same number that
    // Guard takes as its third argument, and not that of a single guard.
    void PushTally(int guardId, int count) {
        oSERVER_DEATH_MONSTER_INFO info;
        oDeathMonsterInfo* tally = info.add_monster_list();
        tally->set_monster_id(guardId);
        tally->set_count(count);
        m_server.Send(SERVER_DEATH_MONSTER_INFO, info);
    }

    Texts Progress() const { return Column(FindShown("lsv_target_list"), "txt_target_completion"); }
};

TEST_F(StoryOverlayTest, TargetsAreCountedUpToWhatIsRequired) {
    StartLevel(102);
    EXPECT_THAT(Progress(), ElementsAre("0/4", "0/3"));
    // Kind 3 belongs to the second target and moves it to 2/3. Kind 2 belongs to neither target of
    // this level, so its 5 changes nothing.
    PushTally(3, 2);
    PushTally(2, 5);
    EXPECT_THAT(Progress(), ElementsAre("0/4", "2/3"));
    // The first death adds one to the tally, 2 + 1 = 3. The second would make it 4, but the text
    // stays at 3/3.
    for (const long long id : {7, 8}) {
        PushGuard(Guard(id, monster, 3));
        PushGuardDeath(id, kHostId);
        EXPECT_THAT(Progress(), ElementsAre("0/4", "3/3"));
    }
}

TEST_F(StoryOverlayTest, EveryLevelButTheFirstCanBeLeftAfterAQuestion) {
    StartLevel(101);
    EXPECT_FALSE(FindShown("btn_quit"));
    ASSERT_TRUE(EnterScene("kit_sheet"));

    StartLevel(102);
    Tap("btn_quit");
    Tap("btn_no");
    // TakeAll shows that the answer no sent nothing, so the request expected below can only come
    // from the second question.
    EXPECT_THAT(m_server.TakeAll<oCLIENT_LEAVE_PLOT_REQ>(CLIENT_LEAVE_PLOT_REQ), IsEmpty());
    Tap("btn_quit");
    Tap("btn_yes");
    m_server.Expect<oCLIENT_LEAVE_PLOT_REQ>(CLIENT_LEAVE_PLOT_REQ);
    EXPECT_TRUE(game::InScene("plotwar")) << "only the answer changes the scene";
}

class ExpeditionOverlayTest : public test::OverlayTest {
protected:
    static constexpr int kSquadOfThree = 2;
    static constexpr int kTrialTank = 301;

    // The second argument is the number of uses: the trial tank starts with 2, and free_times is
    // found at 1 after the host has come back in it.
    void SetUp() override {
        OverlayTest::SetUp();
        Tanks().AddTank(kHostSetup.tankId, -1);
        Tanks().AddTank(kTrialTank, 2);
        Tanks().AddTank(501, -1);
    }

    static AccountTanks& Tanks() { return g_gamedata->GetAccountTanks(); }

    static oSERVER_GAME_INFO Squad() {
        oSERVER_GAME_INFO info = Info({kHostSetup}, expedition);
        info.set_id(kSquadOfThree);
        return info;
    }

    // Waits long enough for the revival panel to open. A test that needs something to happen
    // between the death and the panel has to push the death itself.
    void Die() {
        PushDeath(kHostId, 0);
        Run(2100);
    }

    oCLIENT_EXPEDITION_REVIVE_REQ Answer() {
        return m_server.Expect<oCLIENT_EXPEDITION_REVIVE_REQ>(CLIENT_EXPEDITION_REVIVE_REQ);
    }
};

TEST_F(ExpeditionOverlayTest, EnemiesLeftGoOnFromThoseDestroyedBeforeAReconnect) {
    oSERVER_GAME_INFO info = Squad();
    // One of the three enemies counts as destroyed before the start, so the text begins at 3 - 1 =
    // 2 and the next kill brings it to 1.
    info.set_death_count(1);
    Start(info);
    EXPECT_EQ(TextAt("txt_remain_value"), "2/3");
    PushGuard(Guard(9, monster, 11));
    PushGuardDeath(9, kHostId);
    EXPECT_EQ(TextAt("txt_remain_value"), "1/3");
}

TEST_F(ExpeditionOverlayTest, TheHostFightsOnInAnotherTankWithItsSkills) {
    Start(Squad());
    Die();
    EXPECT_THAT(Column(FindShown("lsv_tanks"), "txt_name"),
                ElementsAre("Bulldog", "Hornet", "Nightjar", "Tempest", "Ironside"));
    // The host has 20 seconds to choose. Die has used 2.1 of them, and the remaining 17.9 are
    // shown as 18.
    EXPECT_EQ(TextAt("txt_time_reborn_expedition"), "18");
    Tap("btn_reborn");
    const oCLIENT_EXPEDITION_REVIVE_REQ request = Answer();
    EXPECT_EQ(request.revive_type(), revive);
    // No row was tapped, so this is the tank that the panel had chosen by itself.
    EXPECT_EQ(request.tank_id(), kTrialTank);

    oSERVER_EXPEDITION_RELIVE_PUSH back;
    back.set_id(kHostId);
    *back.mutable_player() =
        Snapshot({.id = kHostId, .position = {800, 800}, .group = kHostGroup, .tankId = kTrialTank});
    m_server.Send(SERVER_EXPEDITION_RELIVE_PUSH, back);
    EXPECT_FALSE(FindShown("pnl_expedition_reborn"));
    // The button has to be the one for the first skill of the new tank, not the one left from the
    // tank that was destroyed.
    EXPECT_EQ(FindShown("BtnSkill1"),
              g_component->QueryJoyButton(g_config->GetAllRoleInfo().GetRole(kTrialTank)->skill1));
    // A single child means that the old button was taken out before the new one was put in.
    EXPECT_EQ(FindShown("node_skill1")->children().size(), 1u);
    EXPECT_EQ(Tanks().tanks.at(kTrialTank).free_times, 1);
}

TEST_F(ExpeditionOverlayTest, ATankBoughtInThePanelCanBeChosen) {
    // Both other tanks of the account are marked as damaged and the host's own falls in the
    // battle, so the first tap on the revival button finds nothing to send.
    Tanks().damaged_tanks = {{kTrialTank, {kTrialTank}}, {501, {501}}};
    Start(Squad());
    Die();
    Tap("btn_reborn");
    EXPECT_THAT(m_server.TakeAll<oCLIENT_EXPEDITION_REVIVE_REQ>(CLIENT_EXPEDITION_REVIVE_REQ), IsEmpty());

    // The tank has to be in the account before the event is pushed, because the event carries only
    // its id.
    Tanks().AddTank(401, -1);
    g_core->PushEvent(EVENT_TANKS_BUY_TANK_SUCCESS, 401);
    Tap("btn_yes");
    const engine::Node* first = FindShown("lsv_tanks")->children().front();
    // The row is tapped by its place on the screen. The bought tank is expected at the top of the
    // list.
    TapAt(first->toWorld(first->size().centre()));
    Tap("btn_reborn");
    EXPECT_EQ(Answer().tank_id(), 401);
}

TEST_F(ExpeditionOverlayTest, GivingUpIsAskedForOrForcedWhenNoTankIsLeft) {
    Start(Squad());
    Die();
    Tap("btn_give_up");
    Tap("btn_yes");
    EXPECT_EQ(Answer().revive_type(), giveup);
    EXPECT_FALSE(FindShown("pnl_expedition_reborn"));

    // These are the other four tanks, marked only now because the first half of the test needs a
    // tank to be left. The next death then leads to a message whose only answer is giving up.
    for (const int id : {201, 301, 401, 501}) Tanks().damaged_tanks[id] = {id};
    Die();
    EXPECT_TRUE(Shows("All tanks damaged and can't be recovered"));
    Tap("btn_yes");
    EXPECT_EQ(Answer().revive_type(), giveup);
}

TEST_F(ExpeditionOverlayTest, AHostWhoComesBackDeadHasTheRestOfHisTime) {
    oSERVER_GAME_INFO info = Squad();
    Set(*info.mutable_player(0), dc::player::cur_hp, 0);
    // The death lies 5 seconds back, which leaves 15 of the 20. The text may already say 14, since
    // the clock goes on while the battle loads.
    Set(*info.mutable_player(0), dc::player::death_time, static_cast<double>(engine::wallClockMs() - 5000));
    Start(info);
    EXPECT_THAT(TextAt("txt_time_reborn_expedition"), testing::AnyOf("15", "14"));
    Run(15'100);
    EXPECT_FALSE(FindShown("pnl_expedition_reborn"));
}

TEST_F(ExpeditionOverlayTest, ADeathAtTheVeryEndOpensNoPanelOverTheResults) {
    Start(Squad());
    PushDeath(kHostId, 0);
    // The end arrives before the panel is due. The 3000 that follow are more than the 2100 Die
    // waits, so a panel that was still pending would have opened by then.
    m_server.Send(SERVER_GAME_END_PUSH, oSERVER_GAME_END_PUSH());
    Run(3000);
    EXPECT_FALSE(FindShown("pnl_expedition_reborn"));
}

}  // namespace
