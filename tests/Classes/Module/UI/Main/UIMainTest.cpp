/*
 * Enters the lobby with a fixed account and checks its buttons, pages and rewards against scripted
 * web replies and, for battles, against fake game servers. SetUp already enters the lobby once, so
 * a test that scripts a reply read on entry has to enter it again. Most effects are read from the
 * widgets, others from the account data or from the list of posted requests. Pages opened by one
 * step have to be closed before the next, because they cover the buttons below.
 */
#include "Module/Common/JsonNode.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIDataCount.h"
#include "Module/Interface/IUIMain.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "tests/Classes/support/FakeGameServer.h"
#include "tests/Classes/support/FakeWebApi.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr char kMails[] = "/tank/mail/getmail";
constexpr char kTasks[] = "/tank/task/get_taskinfo";
constexpr char kCollectTask[] = "/tank/task/complete_task";
constexpr char kDots[] = "/tank/res/get_point";

/// One task is done.
constexpr char kTaskState[] = R"({"active": {"active": 20, "active_process": []},
    "task": [{"task_id": "2", "task_process": 2, "active_add": 15, "is_commit": 0}]})";

// Builds one entry of a reward list with every number written as a text. The id goes into both
// param fields. Granted(6, 3, 201, 2, 50) stands for three trials of tank 201, two of them surplus
// and turned into 50 coins.
std::string Granted(int type, int amount, int id = 0, int surplus = 0, int surplusGold = 0) {
    return tools::Format(R"({"type": "%d", "amount": "%d", "param": "%d", "param_res": "%d", "is_full": "%d",
                            "convert_gold": "%d"})",
                         type, amount, id, id, surplus, surplusGold);
}

class Lobby : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        m_web.emplace(*this);
        AccountInfo& account = g_gamedata->GetAccountInfo();
        // Does not fit into 32 bits, so a narrowed id shows up in the posted text.
        account.account = 5000000000;
        account.token = "secret";
        account.level = 10;
        account.last_tank_id = 101;
        g_gamedata->GetAccountTanks().AddTank(101, kOwnedForGood);
        g_gamedata->GetSelectedTankInfo() = {.tank_id = 101, .skin_id = 11};
        Enter("main");
    }

    /// Has the account data load the levels that open the modes, as it does after a login.
    void LockTeamBattlesBelow(int level) {
        // The levels arrive some time after the login event, hence the wait. The lobby is entered
        // again so that its buttons are set up with them. A failed ASSERT leaves only this helper,
        // not the test that called it.
        m_web->Answer("/tank/res/get_gamematch", tools::Format(R"([{"match_type": "1", "open_level": "%d"}])", level));
        g_core->PushEvent(EVENT_LOGIN_SUCCESS);
        ASSERT_TRUE(RunUntil([] { return !g_gamedata->GetGameInfo().empty(); }));
        Enter("main");
    }

    std::optional<test::FakeWebApi> m_web;
};

TEST_F(Lobby, ALevelGainedUnlocksAModeOnTheSpot) {
    LockTeamBattlesBelow(11);
    EXPECT_TRUE(Shows("Lv.11 Unlock"));
    Press({"btn_team_war"});
    EXPECT_TRUE(Shows("Unlock this mode after account reaches 11 level"));
    Press({"btn_yes"});

    // The level is stored before the event, which carries no level itself. The lobby is not
    // entered again: the buttons have to change where they stand.
    g_gamedata->GetAccountInfo().level = 11;
    g_core->PushEvent(EVENT_ACCOUNT_LEVEL_UP);
    EXPECT_FALSE(Shows("Lv.11 Unlock"));
    Press({"btn_team_war"});
    // No gate is open in this test, so the complaint about the network shows that the press got
    // past the level check.
    EXPECT_TRUE(Shows("Abnormal network, please check it"));
}

// The gate may have been lost before the player gave up on the account: the next one must not inherit its data.
TEST_F(Lobby, SwitchingAccountWithoutAGateForgetsTheAccount) {
    // Together with the tank from SetUp this is the data of the old account; both have to be gone
    // once the login scene is reached.
    g_gamedata->GetAccountInfo().expedition_progress = 3;
    Press({"btn_setup", "btn_switch_account"});
    EXPECT_TRUE(RunUntil([] { return game::InScene("login"); }));
    EXPECT_FALSE(g_gamedata->GetAccountTanks().HasTank(101));
    EXPECT_EQ(g_gamedata->GetAccountInfo().expedition_progress, AccountInfo::kNoExpeditionProgress);
}

TEST_F(Lobby, APlayerWhoIsStillInABattleIsTakenBackToIt) {
    test::FakeGameServer gate(*this);
    test::FakeGameServer battle(*this);
    gate.Open(eSession_Gate);
    // Starts a team battle as the lobby's own button would, which makes the game ask the gate for
    // a team with the selected tank.
    g_uimain->TransferActivityTaskType(eLobbyAction::TeamBattle);
    const auto request = gate.Expect<oCLIENT_CREATE_TEAM_REQ>(CLIENT_CREATE_TEAM_REQ);
    EXPECT_EQ(request.match_type(), team);
    EXPECT_EQ(request.tank_id(), 101);

    oSERVER_CREATE_TEAM_AWS answer;
    // The refusal carries the address of the running battle, and the game has to connect there
    // instead of reporting an error.
    answer.set_code(ERROR_IN_BATTLE);
    answer.set_ip(test::FakeGameServer::kHost);
    answer.set_port(battle.Port());
    gate.Send(SERVER_CREATE_TEAM_AWS, answer);
    battle.Accept();
    EXPECT_TRUE(game::CurrentLayer()->IsLoading());
}

// As after the gate was lost in the match room, while the battle's own connection stayed up.
TEST_F(Lobby, ABattleThatIsStillConnectedIsJoinedOnNoMoreThanOneConnection) {
    test::FakeGameServer gate(*this);
    test::FakeGameServer battle(*this);
    gate.Open(eSession_Gate);
    // Kept only to be compared with the later session. The game closes this one, so the pointer
    // must not be followed afterwards.
    const ISession* first = battle.Open(eSession_Battle);
    oSERVER_CREATE_TEAM_AWS answer;
    answer.set_code(ERROR_IN_BATTLE);
    answer.set_ip(test::FakeGameServer::kHost);
    answer.set_port(battle.Port());
    gate.Send(SERVER_CREATE_TEAM_AWS, answer);
    EXPECT_TRUE(battle.ClosedByGame());

    // Accepted only after the old connection is known to be closed, so this has to be the new one.
    battle.Accept();
    const ISession* second = g_connection->QuerySession(eSession_Battle);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    battle.Expect<oCFPID_LOGIN_REQ>(CFPID_LOGIN_REQ);
    // Gives a further connection time to replace the second one, which must not happen after the
    // login has been sent.
    Run(300);
    EXPECT_EQ(g_connection->QuerySession(eSession_Battle), second);
}

TEST_F(Lobby, RefusalsAreExplained) {
    // One task is done but not collected, which gives btn_task_reward something to press.
    m_web->Answer(kTasks, kTaskState);
    m_web->Answer("/tank/sign/getsigninfo", R"({"count": "0", "check": "0"})");
    // Each row opens a page, presses the button whose request is refused, reads the message and
    // closes both again, so the next row starts from the bare lobby. The words depend on the
    // request as well as the code: 20 reads differently for the two ways of signing in.
    const struct {
        const char* opener;
        const char* button;
        const char* closer;
        const char* path;
        int code;
        const char* words;
    } cases[] = {
        {"btn_gift", "btn_receive", "btn_close", "/tank/sign/rookie_sign", 20, " Collected today"},
        {"btn_gift", "btn_receive", "btn_close", "/tank/sign/rookie_sign", 30, "Received all bonus"},
        {"btn_sign", "btn_sign_today", "btn_close_sign", "/tank/sign/player_sign", 20, "Signed in today"},
        {"btn_sign", "btn_sign_today", "btn_close_sign", "/tank/sign/player_sign", 21, "Finished all signing in"},
        {"btn_task", "btn_task_reward", "btn_task_close", kCollectTask, 24, "Mission isn't accomplished"},
        {"btn_share", "btn_reward", "btn_close", "/tank/sign/share_times_convert", 3, "Token error"},
        {"btn_popout", "btn_switch_kill", "btn_popin", "/tank/rank/get_rank_kill_page", 3, "Token error"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.words);
        m_web->Refuse(refused.path, refused.code);
        Press({refused.opener, refused.button});
        EXPECT_TRUE(Shows(refused.words));
        Press({"btn_yes", refused.closer});
    }
}

TEST_F(Lobby, AFailedRequestIsRepeatedAsItWasButNotTheMailCount) {
    m_web->Answer(kTasks, kTaskState);
    m_web->Fail(kCollectTask);
    Press({"btn_task", "btn_task_reward"});
    constexpr char kPost[] = "account=5000000000&task_id=2&token=secret";
    // The first post fails and the second is its repeat, equal down to the last character.
    EXPECT_THAT(m_web->Posts(kCollectTask), ElementsAre(kPost, kPost));

    m_web->Fail("/tank/mail/mailcount");
    Enter("main");
    // SetUp made the first entry and this test the second. A repeat of the failed count would make
    // three.
    EXPECT_THAT(m_web->Posts("/tank/mail/mailcount"), SizeIs(2)) << "one for each entry";
}

TEST_F(Lobby, RepliesThatComeLateOrInTheWrongShapeChangeNothing) {
    // The sign flag is a bare number here, not a text, and must not light the dot.
    m_web->Answer(kDots, R"({"task": "1", "rookie_sign": 1, "sign": 1})");
    Enter("main");
    EXPECT_FALSE(FindShown("img_tip_dot_sign"));

    m_web->Answer("/tank/sign/get_share_info", R"({"share_res": {"day_times": 1, "total_times": 4}, "code": "ABC"})");
    // The lobby is left before the share data is asked for, so the reply finds no page to fill.
    Enter("login");
    g_uimain->TransferActivityTaskType(eLobbyAction::Share);
    Settle();
    EXPECT_FALSE(Shows("code=ABC"));

    // A failure is repeated there too, and after the first few repeats the overlay no longer covers that scene.
    m_web->Fail("/tank/sign/get_share_info", 6);
    g_uimain->TransferActivityTaskType(eLobbyAction::Share);
    Settle();
    EXPECT_THAT(m_web->Posts("/tank/sign/get_share_info"), SizeIs(testing::Lt(7)));
    // One request was answered above; six failures and the repeat that succeeds bring the total to
    // eight. Settle returned before that, so the rest is awaited here.
    ASSERT_TRUE(RunUntil([this] { return m_web->Posts("/tank/sign/get_share_info").size() == 8; }, 5000));
    EXPECT_FALSE(g_core->GetCurrentSceneLayer()->IsLoading());
    EXPECT_FALSE(Shows("code=ABC"));
}

// The rank list stands in front of the lobby's buttons: popped out its rows need the whole board, and popped in it must
// leave the buttons beside the narrow board to the player.
TEST_F(Lobby, TheRankListIsAsWideAsItsBoard) {
    // The same list is measured after the board has changed, so it has to be resized in place
    // rather than replaced.
    const auto* list = dynamic_cast<engine::ListView*>(FindShown("lsv_friend_rank"));
    ASSERT_TRUE(list);
    Press({"btn_popout"});
    EXPECT_GE(list->size().width, game::Find(list->parent(), "pnl_rank_item_normal")->size().width);
    // Pressing btn_share proves that the narrow list no longer catches touches meant for the
    // buttons beside it.
    Press({"btn_popin", "btn_share"});
    EXPECT_TRUE(FindShown("pnl_share"));
}

TEST_F(Lobby, MoreRewardsThanFitTheScreenAreScrolled) {
    // Nine rewards are too many for the width of the window, so the list has to stay within it,
    // clip its rows and scroll.
    g_uidatacount->get_reward_display(g_core, std::vector<oReward_Display_Params>(9, {.gold = 10}), nullptr);
    Run(3000);
    const auto* list = dynamic_cast<engine::ListView*>(FindShown("lsv_reward"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rowCount(), 9);
    EXPECT_GE(list->toWorld({}).x, 0);
    EXPECT_LE(list->toWorld({list->size().width, 0}).x, engine::windowSize().width);
    EXPECT_TRUE(list->clipsChildren());
    // Less than twice the height of one reward, so the nine cannot have been wrapped into a second
    // line.
    EXPECT_LT(list->size().height, 2 * list->children().front()->size().height) << "one row high";
}

TEST_F(Lobby, AnEmptyMailboxKeepsItsPageNumber) {
    m_web->Answer(kMails, R"({"mail": [], "page": "1"})");
    Press({"btn_mail"});

    // Any point well inside the list will do, as there are no mails to take hold of.
    const engine::Vec2 middle = FindShown("lsv_mails")->toWorld({300, 300});
    engine::input().touchDown(0, middle);
    engine::input().touchMove(0, middle + engine::Vec2{0, 100});
    // The finger moves in two steps before it is lifted, so the list sees a drag and not a tap.
    engine::input().touchMove(0, middle + engine::Vec2{0, 200});
    engine::input().touchUp(0, middle + engine::Vec2{0, 200});
    Settle();
    // Page 1 came back without mails but still counts as loaded, so the drag has to ask for page 2
    // and not for page 1 again.
    EXPECT_THAT(m_web->Posts(kMails), ElementsAre(testing::HasSubstr("page=1"), testing::HasSubstr("page=2")));
}

TEST_F(Lobby, TasksAreSortedAndOneThatTheServerLeavesOutIsNotBegun) {
    m_web->Answer(kTasks, R"({"active": {"active": 0, "active_process": []}, "task": [
        {"task_id": "1", "task_process": 1, "active_add": 10, "is_commit": 1},
        {"task_id": "4", "task_process": 0, "active_add": 15, "is_commit": 2},
        {"task_id": "5", "task_process": 1, "active_add": 15, "is_commit": 0}]})");
    Press({"btn_task"});
    std::vector<int> order;
    for (const auto& row : FindShown("lsv_task_list")->children()) order.push_back(row->tag());
    // Task 5 is done and waits to be collected, so it leads. Those that the reply leaves out
    // follow by id as not begun, and the collected task 1 comes last. Task 4, sent with is_commit
    // 2, gets no row.
    EXPECT_THAT(order, ElementsAre(5, 2, 3, 6, 7, 8, 9, 10, 1));
    EXPECT_TRUE(Shows("(0/2)"));
}

TEST_F(Lobby, ATaskThatRaisesTheLevelShowsBothPages) {
    m_web->Answer(kTasks, kTaskState);
    m_web->Answer(kCollectTask,
                  R"({"gold": "200", "diamond": "0", "exp": "5", "level": "11", "task_id": "2", "add_exp": "60"})");
    Press({"btn_task", "btn_task_reward", "btn_continue"});
    EXPECT_EQ(g_gamedata->GetAccountInfo().gold, 200);
    // The 20 points of activity in the task state plus the 15 that this task adds.
    EXPECT_TRUE(Shows("35/100"));
    // The level in the reply is 11 and the account had 10, so a second page follows once the
    // reward page has been left with btn_continue.
    EXPECT_TRUE(RunUntil([this] { return FindShown("pnl_levelup/btn_confirm") != nullptr; }));
}

TEST_F(Lobby, RewardsReachTheAccountAndSurplusTrialsBecomeCoins) {
    AccountTanks& garage = g_gamedata->GetAccountTanks();
    garage.AddTank(201, 4);
    // Gold, diamonds, chips, a skin, trials for two tanks, trials for a skin and a head board,
    // then a type 42 that the game does not know and has to pass over without losing the others.
    const std::string rewards = "[" + Granted(1, 100) + "," + Granted(2, 7) + "," + Granted(3, 2, 10101) + "," +
                                Granted(5, 1, 12) + "," + Granted(6, 3, 201, 2, 50) + "," + Granted(6, 3, 101, -1, 30) +
                                "," + Granted(7, 3, 13) + "," + Granted(10, 1, 5) + "," + Granted(42, 9) + "]";
    bool done = false;
    g_uimain->response_reward_deal(game::JsonNode::Parse(rewards), [&done] { done = true; });

    const AccountInfo& account = g_gamedata->GetAccountInfo();
    // 100 granted, plus 50 and 30 for the surplus trials of the two tanks.
    EXPECT_EQ(account.gold, 180);
    EXPECT_EQ(account.diamond, 7);
    EXPECT_TRUE(account.head_boards.contains(5));
    EXPECT_EQ(g_gamedata->GetChipPack().GetChipCount(10101), 2);
    EXPECT_TRUE(garage.HasTank(101) && garage.HasSkin(12));
    // Four trials were there and three were granted, but two of those were surplus: 4 + 3 - 2 = 5.
    EXPECT_EQ(garage.tanks.at(201).free_times, 5);
    EXPECT_EQ(garage.skins.at(13).free_times, 3);

    Press({"btn_continue"});
    EXPECT_TRUE(Shows("Superfluous experience times has conversed into 80 coins"));
    // The account is credited at once, but the callback waits until the reward page and the
    // message about the coins have both been closed.
    EXPECT_FALSE(done);
    Press({"btn_yes"});
    EXPECT_TRUE(done);
}

TEST_F(Lobby, AListWithoutASoundRewardIsDoneAtOnce) {
    // An object instead of a list, an empty list, and an entry whose type is a number and not a
    // text: none yields a reward. The callback still has to run, or whoever waits for it would
    // never go on.
    for (const char* rewards : {"{}", "[]", R"([{"type": 1, "amount": "5"}])"}) {
        bool done = false;
        g_uimain->response_reward_deal(game::JsonNode::Parse(rewards), [&done] { done = true; });
        EXPECT_TRUE(done) << rewards;
        EXPECT_FALSE(FindShown("btn_continue"));
    }
}

}  // namespace
