/*
 * Drives the boss, story and expedition screens against canned web answers, then checks what their
 * widgets show and which requests the game sends. A fixture puts the server's JSON in place first,
 * enters the screen by its scene name, and reads widgets by path or, for a list, row by row. The
 * helpers that enter a screen repeatedly go through another one first, so that it opens afresh
 * with the new answer. Config tables and account data are globals shared with the running game, so
 * the tests change them before they enter the screen.
 */
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIExpedition.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Tools.h"
#include "engine/io/Settings.h"
#include "tests/Classes/support/FakeGameServer.h"
#include "tests/Classes/support/FakeWebApi.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kWindow[] = "/tank/battle/get_boss_time";
constexpr char kProgress[] = "/tank/battle/get_plot";
constexpr char kChest[] = "/tank/task/get_plot_reward";
constexpr char kLadder[] = "/tank/battle/get_expedition_info";

/// For putting a designer's mistake into a shipped table.
template <class Record>
Record& Edit(const ConfigTable<Record>& table, int id) {
    // The reference leads into the table itself, so the game reads the changed record from then
    // on. Casting const away is defined only if the record was not created as a const object.
    return const_cast<Record&>(table.at(id));
}

class ModeScreens : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        m_web.emplace(*this);
        g_gamedata->GetAccountInfo().account = 7;
        g_gamedata->GetAccountInfo().level = 20;
        for (const int tank : {101, 201, 301}) g_gamedata->GetAccountTanks().AddTank(tank, kOwnedForGood);
        // Tank 301 is deliberately not the first owned one: the expedition test expects 201 to be
        // sent, which proves that neither this choice nor its skin is used there.
        g_gamedata->GetSelectedTankInfo() = {.tank_id = 301, .skin_id = 32};
        for (const char* guide : {"guide_boss", "guide_plot", "guide_expedition"})
            engine::settings().setFlag(guide, true);
    }

    std::string TextAt(const std::string& path) const { return static_cast<engine::Text*>(FindShown(path))->text(); }

    /// What `read` makes of the widget at `path` in each row of the list.
    template <class Widget, class Read>
    auto Column(const std::string& list, const char* path, Read read) const {
        // Decaying the result stores values, so a reader that returns a reference to a label's
        // string still yields a column of copies that outlives the screen.
        std::vector<std::decay_t<std::invoke_result_t<Read, Widget*>>> column;
        for (const engine::Node* row : FindShown(list)->children()) {
            column.push_back(std::invoke(read, game::Find<Widget>(row, path)));
        }
        return column;
    }

    std::vector<std::string> Texts(const std::string& list, const char* path) const {
        return Column<engine::Text>(list, path, &engine::Text::text);
    }

    // The rows are searched with game::Find rather than FindShown, because a hidden widget has to
    // be found before it can be reported as false.
    std::vector<bool> Shown(const std::string& list, const char* path) const {
        return Column<engine::Node>(list, path, &engine::Node::isVisible);
    }

    std::optional<test::FakeWebApi> m_web;
};

class BossScreen : public ModeScreens {
protected:
    void SetWindow(int remain, bool open, int used) {
        m_web->Answer(kWindow, tools::Format(R"({"remain": "%d", "is_open": %s, "max_times": "3", "use_times": "%d"})",
                                             remain, open ? "true" : "false", used));
    }

    bool CanStart() const { return static_cast<engine::Widget*>(FindShown("btn_start"))->isEnabled(); }
};

TEST_F(BossScreen, CountsToTheNextChanceToFight) {
    Enter("boss");
    EXPECT_FALSE(CanStart()) << "the server has refused to tell";

    // A window of two hours leaves 22 hours closed. With 90 seconds left of an open window and all
    // three battles used, the next chance is 22:00:00 + 00:01:30 = 22:01:30 away; when the window
    // is closed, the 90 seconds are the whole wait.
    oGamematchConfig& hours = Edit(g_config->GetAllGamematchConfig(), boss);
    hours.open_time = "12:00:00";
    hours.close_time = "14:00:00";
    const struct {
        bool open;
        int used;
        const char* countdown;
        const char* battles;
        bool canStart;
    } cases[] = {{true, 1, "00:01:30", "2/3", true},
                 {true, 3, "22:01:30", "0/3", false},
                 {false, 0, "00:01:30", "3/3", false},
                 {false, 3, "00:01:30", "0/3", false}};
    for (const auto& expected : cases) {
        SetWindow(90, expected.open, expected.used);
        Enter("expedition");
        Enter("boss");
        EXPECT_EQ(TextAt("txt_count_down_time"), expected.countdown);
        EXPECT_EQ(TextAt("txt_battle_count"), expected.battles);
        EXPECT_EQ(CanStart(), expected.canStart);
    }
}

TEST_F(BossScreen, AsksAgainWhenTheTimeIsUpWithoutPilingUpRequests) {
    SetWindow(2, false, 0);
    Enter("boss");
    Run(1200);
    EXPECT_EQ(TextAt("txt_count_down_time"), "00:00:01");

    m_web->Fail(kWindow, 1000);
    Run(4000);
    // More than 10 posts show that the screen keeps asking while the server fails; fewer than 30
    // show that the repeats stay bounded over these four seconds.
    EXPECT_THAT(m_web->Posts(kWindow), SizeIs(testing::AllOf(testing::Gt(10), testing::Lt(30))));

    m_web->Fail(kWindow, 0);
    SetWindow(60, true, 0);
    EXPECT_TRUE(RunUntil([this] { return CanStart(); }));
}

TEST_F(BossScreen, EachTierShowsWhatItAdds) {
    oBossModeConfig& mode = Edit(g_config->GetAllBossModeConfig(), 4);
    // A reward is kind, parameter, amount, and each tier's table entry includes the tier below.
    // Tier 2 therefore shows 250 - 100 = 150 coins and its new diamonds. In tier 3 the coins and
    // diamonds cancel out, the unknown id 9999 leaves a row with empty text, and the two cards
    // remain.
    mode.rewards1 = {{1, 0, 100}};
    mode.rewards2 = {{2, 0, 5}, {1, 0, 250}};
    mode.rewards3 = {{2, 0, 5}, {1, 0, 250}, {4, 9999, 1}, {6, 201, 2}};
    Enter("boss");
    EXPECT_THAT(Texts("lsv_reward_boss_list1", "txt_reward_kind"), ElementsAre("Coinsx100"));
    EXPECT_THAT(Texts("lsv_reward_boss_list2", "txt_reward_kind"), ElementsAre("Coinsx150", "Diamondx5"));
    EXPECT_THAT(Texts("lsv_reward_boss_list3", "txt_reward_kind"), ElementsAre("", "Random tank experience cardx2"));
}

class StoryScreen : public ModeScreens {
protected:
    /// The stars of the first chapter's levels, as far as they are won.
    void EnterWith(const std::vector<int>& stars, const char* openedChests = "") {
        std::string levels;
        int id = 100;
        int total = 0;
        for (const int won : stars) {
            // Ids count up from 101, so {2, 1} reports level 101 with two stars, level 102 with
            // one, and a chapter total of 3.
            levels += tools::Format(R"(%s{"plot_id": "%d", "star": "%d"})", levels.empty() ? "" : ",", ++id, won);
            total += won;
        }
        m_web->Answer(kProgress, tools::Format(R"({"plot_info": [%s], "chapter_info":
                                                   [{"chapter_id": "1", "star": "%d", "complete_list": [%s]}]})",
                                               levels.c_str(), total, openedChests));
        Enter("expedition");
        Enter("plot");
    }

    std::vector<size_t> Stars() const {
        return Column<engine::Node>("lsv_plot_list", "lsv_star", [](auto* list) { return list->children().size(); });
    }

    void TapInRow(const char* list, int row, const char* button) {
        // The buttons of all rows share one name, so the tap goes through the row's own button, at
        // a point converted from the button's coordinates to the world's.
        TapAt(FindShown(list)->children().at(row)->find(button)->toWorld({40, 40}));
    }
};

TEST_F(StoryScreen, OpensOnTheChapterOfTheNextLevel) {
    EnterWith({});
    EXPECT_THAT(Texts("lsv_plot_list", "btn_start/txt"), ElementsAre("Challenge", "Unlocked", "Unlocked", "Unlocked"));
    EXPECT_FALSE(FindShown("btn_arrow_left"));

    // With all four levels won, the next level is the first of chapter 2, hence 0 of 4 x 3 = 12
    // stars. The absurd star count must be drawn as three stars, not as that many widgets.
    EnterWith({3, 1, 2, 500'000'000});
    EXPECT_EQ(TextAt("txt_chapter"), "Chapter - 2: The Iron Foundry");
    EXPECT_EQ(TextAt("pnl_plots/txt_star_count"), "0/12");
    EXPECT_THAT(Texts("lsv_plot_list", "btn_start/txt"), ElementsAre("Challenge", "Unlocked", "Unlocked", "Unlocked"));
    EXPECT_FALSE(FindShown("btn_arrow_right"));

    Tap("btn_arrow_left");
    EXPECT_THAT(Stars(), ElementsAre(3, 1, 2, 3));
    TapInRow("lsv_chapter_dots", 1, "btn_chapter");
    EXPECT_THAT(Stars(), ElementsAre(0, 0, 0, 0));
}

TEST_F(StoryScreen, TheStarsOfTheLastBattlePopInOneByOne) {
    test::FakeGameServer gate(*this);
    gate.Open(eSession_Gate);
    EnterWith({2, 1});
    TapInRow("lsv_plot_list", 1, "btn_start");
    Tap("pnl_plot_box/btn_start");
    const auto request = gate.Expect<oCLIENT_CREATE_TEAM_REQ>(CLIENT_CREATE_TEAM_REQ);
    EXPECT_EQ(request.match_type(), plot);
    EXPECT_EQ(request.id(), 102);
    // Nobody answers the team request here, so the wait it began is ended by hand before the
    // screens are used again.
    game::CurrentLayer()->Loaded();

    EnterWith({2, 3});
    EXPECT_FALSE(FindShown("pnl_plot_box"));
    // Level 102 had one star before the battle and has three now. On entry the second is there
    // already, and the third follows within 600 ms.
    EXPECT_THAT(Stars(), ElementsAre(2, 2, 0, 0));
    Run(600);
    EXPECT_THAT(Stars(), ElementsAre(2, 3, 0, 0));
    EnterWith({2, 3});
    EXPECT_THAT(Stars(), ElementsAre(2, 3, 0, 0)) << "only once";
}

TEST_F(StoryScreen, OnlyAnEarnedAndClosedChestIsAskedFor) {
    m_web->Answer(kChest, R"({"id": "12", "reward": []})");
    EnterWith({3, 3, 2}, R"("11")");
    EXPECT_THAT(Shown("lsv_reward_list", "img_light"), ElementsAre(false, true, false));
    // Eight stars earn the first two chests. Chest 0 is opened already and chest 2 is not earned,
    // so neither may be requested; the second tap on chest 1 comes after it was paid and must not
    // ask again.
    for (const int chest : {0, 2, 1, 1}) {
        TapInRow("lsv_reward_list", chest, "btn_box");
        Settle();
    }
    EXPECT_THAT(m_web->Posts(kChest), ElementsAre(EndsWith("&id=12")));
    EXPECT_FALSE(FindShown("img_tip_bg"));

    Tap("btn_arrow_right");
    Tap("btn_arrow_left");
    // The canned progress still lists only chest 11 as opened, so the mark on the second chest
    // must come from what the game itself noted when the chest was paid.
    EXPECT_THAT(Shown("lsv_reward_list", "img_received"), ElementsAre(true, true, false));
    EXPECT_THAT(Shown("lsv_reward_list", "img_light"), ElementsAre(false, false, false));
}

TEST_F(StoryScreen, ABrokenRewardLeavesItsPlaceEmpty) {
    // The second entry lacks its amount and the third names an unknown id. Both are skipped, and
    // the valid entries around them still make up the text.
    Edit(g_config->GetAllChapterConfigInfo(), 11).reward = "1,0,500;2,0;4,9999,1;2,0,5";
    Edit(g_config->GetAllPlotConfig(), 102).reward_first1 = "1,0";
    Edit(g_config->GetAllPlotConfig(), 102).reward_first2 = "3,9999,1";
    Edit(g_config->GetAllPlotConfig(), 102).reward_first3 = "8,0,15";  // a kind that no reward has
    EnterWith({1});
    EXPECT_EQ(Texts("lsv_reward_list", "img_tip_bg/txt_tip").front(), "500 coin、5 Diamond");

    TapInRow("lsv_plot_list", 0, "btn_start");
    EXPECT_EQ(TextAt("pnl_reward_star1/txt_reward_count"), "x200");
    Tap("btn_close");
    TapInRow("lsv_plot_list", 1, "btn_start");
    // The same popup showed level 101's rewards a moment ago; a reward that cannot be read must
    // clear its place rather than keep the earlier count.
    EXPECT_FALSE(Shows("x200"));
    EXPECT_FALSE(Shows("x10")) << "the level before pays that";
}

class ExpeditionScreen : public ModeScreens {
protected:
    static constexpr char kList[] = "lsv_expedition_list";

    /// Of six enemies the third is malformed, and the tables know neither the tank nor the number of the last.
    void EnterWith(int beaten, const char* damagedTanks = "") {
        m_web->AnswerRaw(kLadder, tools::Format(R"({"code": 3, "value": {"expedition_boss": [
            {"tank_id": "101", "name": "A"}, {"tank_id": "201", "name": "B"}, {"tank_id": 301, "name": "C"},
            {"tank_id": "401", "name": "D"}, {"tank_id": "501", "name": "E"}, {"tank_id": "9999", "name": "F"}],
            "expedition_res": {"complete_id": "%d", "tank_id": [%s]}}})",
                                                beaten, damagedTanks));
        Enter("boss");
        g_gamedata->GetAccountInfo().flags.reopen_expedition = true;
        g_uiexpedition->request_expedition_completion();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([this] { return FindShown(kList); }));
    }

    std::vector<bool> Greyed() const {
        return Column<engine::Node>(kList, "pnl_bias/img_conquer", [](auto* card) { return card->color().r == 77; });
    }
};

TEST_F(ExpeditionScreen, OnlyTheNextEnemyCanBeFought) {
    Edit(g_config->GetAllExpeditionConfig(), 2).reward = "1,0";
    EnterWith(-1);
    // Six enemies give five rows, because the malformed third is left out: the rows stand for
    // enemies 1, 2, 4, 5 and 6. The second has a reward without an amount and the last has no
    // table entry, so both texts are empty.
    EXPECT_THAT(Texts(kList, "pnl_bias/txt_reward_count"), ElementsAre("x300", "", "x2", "x1", ""));
    EXPECT_THAT(Shown(kList, "pnl_bias/btn_start"), ElementsAre(true, false, false, false, false));
    EXPECT_THAT(Greyed(), testing::Each(false));

    EnterWith(3);
    // Enemy 3 counts as beaten although it has no row, so the next one is enemy 4, which stands in
    // the third row.
    EXPECT_THAT(Shown(kList, "pnl_bias/btn_start"), ElementsAre(false, false, true, false, false));
    EXPECT_THAT(Greyed(), ElementsAre(true, true, false, false, false));

    EnterWith(6);
    EXPECT_FALSE(FindShown("btn_start"));
    EXPECT_THAT(Greyed(), testing::Each(true));
}

TEST_F(ExpeditionScreen, TheFirstUndamagedTankGoes) {
    test::FakeGameServer gate(*this);
    gate.Open(eSession_Gate);
    EnterWith(1, R"("101", "201", "301")");
    Tap("btn_start");
    EXPECT_TRUE(Shows("The tanks you owned have all damaged"));
    EXPECT_THAT(gate.TakeAll<oCLIENT_CREATE_TEAM_REQ>(CLIENT_CREATE_TEAM_REQ), IsEmpty());

    // One enemy beaten makes number 2 the next. Tank 101 is damaged, so the first one left in
    // order is 201, sent with its own default skin.
    EnterWith(1, R"("101")");
    Tap("btn_start");
    const auto request = gate.Expect<oCLIENT_CREATE_TEAM_REQ>(CLIENT_CREATE_TEAM_REQ);
    EXPECT_EQ(request.id(), 2);
    EXPECT_EQ(request.tank_id(), 201);
    EXPECT_EQ(request.skin_id(), g_config->GetAllRoleInfo().at(201).skin_default);
}

}  // namespace
