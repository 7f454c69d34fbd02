/*
 * Scripts the web replies behind the lobby's activity pop-up, enters the lobby, then checks the
 * widgets on screen and the requests that went out. Three replies have to agree on their ids: the
 * open activities with their dots, the tasks, and the progress of each task. Offer sets all three
 * together and has to run before EnterLobby, because the lobby asks for them on entry. Later
 * replies set for the same path take over at the next entry.
 */
#include "Module/Interface/IActivity.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Widgets.h"
#include "Public/Tools.h"
#include "tests/Classes/support/FakeWebApi.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr char kList[] = "/tank/activity/get_activity_list";
constexpr char kProgress[] = "/tank/activity/get_activity_process";
constexpr char kDots[] = "/tank/activity/get_activity_red_point";
constexpr char kCollect[] = "/tank/activity/complete_activity_task";

struct Task {
    const char* text;
    // With 1 the text gets the goal of five, with 2 the progress and then the goal, and with 0 it
    // is shown as written.
    int numbersInText;
    /// Of five.
    int done;
    bool collected = false;
};

class Activities : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        m_web.emplace(*this);
        AccountInfo& account = g_gamedata->GetAccountInfo();
        account.account = 7;
        // At this level the pop-up opens by itself in the lobby, so the tests can read its rows
        // right after EnterLobby.
        account.level = 6;
        account.last_tank_id = 101;
        g_gamedata->GetAccountTanks().AddTank(101, kOwnedForGood);
        g_gamedata->GetSelectedTankInfo() = {.tank_id = 101, .skin_id = 11};
    }

    /// Activity 12 is the only one open.
    void Offer(const std::vector<Task>& tasks, int rewardsWaiting) {
        std::string list, progress;
        int id = 0;
        for (const Task& task : tasks) {
            // The first task finds id at 0 and gets no comma; the increment has then already made
            // its id 1. The second gets a comma and id 2.
            const char* comma = id++ ? "," : "";
            list += tools::Format(R"(%s{"id": "%d", "type": "1", "des": "%s", "des_param_count": "%d", "param": "5",
                                       "reward": "1,0,10;8,1,1;4,9999,1;2"})",
                                  comma, id, task.text, task.numbersInText);
            progress += tools::Format(R"(%s{"id": "%d", "cur_param": "%d", "param": "5", "is_commit": %d})", comma, id,
                                      task.done, task.collected);
        }
        m_web->Answer(kDots,
                      tools::Format(R"({"open_activity_id": ["12"], "red_point": [{"id": "12", "red_point": %d}]})",
                                    rewardsWaiting));
        m_web->Answer(kList,
                      tools::Format(R"({"invalid": [], "activity": [{"activity_id": "12", "list": [%s], "content": {
            "id": "12", "type": "1", "open_type": "0", "open_date": "", "end_date": "", "task_list": "", "content": "",
            "title": "Harvest", "double_reward": "0", "login_exam": "0", "pic": "-1", "pic_height": "0"}}]})",
                                    list.c_str()));
        m_web->Answer(kProgress,
                      tools::Format(R"({"invalid": [], "process": [{"id": "12", "list": [%s]}]})", progress.c_str()));
    }

    void EnterLobby() { Enter("main"); }

    // Rows come in the order shown, not in the order offered. Children without a description are
    // skipped, so that an index counts tasks only.
    std::vector<engine::Node*> TaskRows() {
        std::vector<engine::Node*> rows;
        for (engine::Node* row : FindShown("lsv_task_list")->children()) {
            if (row->find("txt_des")) rows.push_back(row);
        }
        return rows;
    }

    // The row counts from 0 in the order shown. It is looked up anew for each call, as a collected
    // reward can reorder the list.
    void Collect(int row) {
        TapAt(TaskRows().at(row)->find("btn_task_reward")->toWorld({40, 40}));
        Settle();
    }

    std::optional<test::FakeWebApi> m_web;
};

TEST_F(Activities, TasksAreOrderedByStateAndTheirTextsAreNoFormats) {
    // A reward that is due comes first, an unfinished task next and a collected one last.
    // "Beyond", with 6 of 5 done, gets no row at all.
    Offer({{"Taken %d", 1, 5, true}, {"%s%n: %d of %d", 2, 3}, {"Beyond", 0, 6}, {"Due 100%% %d", 0, 5}}, 1);
    EnterLobby();
    std::vector<std::string> texts;
    for (const engine::Node* row : TaskRows()) texts.push_back(game::Find<engine::Text>(row, "txt_des")->text());
    EXPECT_THAT(texts, ElementsAre("Due 100%% %d", "%s%n: 3 of 5", "Taken 5"));
    EXPECT_TRUE(Shows("Coins*10"));
}

TEST_F(Activities, TheDotStaysUntilTheLastRewardIsTaken) {
    Offer({{"One", 0, 5}, {"Two", 0, 5}}, 2);
    EnterLobby();
    // A refused reward is still waiting, so neither refusal may count against the two that the dot
    // stands for.
    for (const auto& [code, words] :
         {std::pair{24, "Mission isn't accomplished or gotten again"}, {40, "The activity hasn't began"}}) {
        m_web->Refuse(kCollect, code);
        Collect(0);
        EXPECT_TRUE(Shows(words));
        Press("btn_yes");
    }
    m_web->Answer(kCollect, "null");
    // The lower row goes first: task 2 stays below task 1 once it is collected, so row + 1 is the
    // task's id both times.
    for (const int row : {1, 0}) {
        EXPECT_TRUE(FindShown("img_activity_item_dot") && FindShown("img_activity_tip_dot"));
        Collect(row);
        EXPECT_THAT(m_web->Posts(kCollect).back(), EndsWith(tools::Format("task_id=%d", row + 1)));
    }
    EXPECT_FALSE(FindShown("img_activity_item_dot") || FindShown("img_activity_tip_dot"));
}

TEST_F(Activities, OnlyNewOnesAreFetchedAndClosedOnesGo) {
    g_gamedata->GetAccountInfo().level = 4;
    Offer({}, 0);
    EnterLobby();
    EXPECT_FALSE(FindShown("pnl_activity")) << "a beginner is spared the pop-up";
    EnterLobby();
    g_activity->ShowActivity(true);
    EXPECT_TRUE(Shows("Harvest"));

    m_web->Answer(kDots, R"({"open_activity_id": [], "red_point": []})");
    EnterLobby();
    g_activity->ShowActivity(true);
    EXPECT_FALSE(Shows("Harvest"));
    // Three entries make one list request: the second already knows activity 12, and the third
    // finds nothing open.
    EXPECT_THAT(m_web->Posts(kList), ElementsAre(EndsWith("id=12")));
}

// An activity that closes can no longer be opened to clear its dot.
TEST_F(Activities, AClosedActivityTakesItsDotWithIt) {
    Offer({{"One", 0, 5}}, 1);
    EnterLobby();
    EXPECT_TRUE(FindShown("img_activity_tip_dot"));
    m_web->Answer(kDots, R"({"open_activity_id": [], "red_point": []})");
    EnterLobby();
    EXPECT_FALSE(FindShown("img_activity_tip_dot"));
}

}  // namespace
