/*
 * Fetches the day's tasks from the server, lists them with a button to go or to collect, and
 * applies the reward of a collected one. Opening only sends a request: the reply fills m_tasks and
 * the liveness bar, then an event makes the panel rebuild its rows from the configuration and show
 * itself. A press on a row's collect button sends a second request, whose reply updates the
 * account and then the row in place. Rows carry their task id as a tag, which ties that reply back
 * to the row.
 */
#include "Module/UI/Main/TaskPanel.h"

#include "Module/Common/Analytics.h"
#include "Module/Interface/IActivity.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIDataCount.h"
#include "Module/Interface/IUIStore.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Rewards.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Main/LobbyScene.h"
#include "Module/UI/Main/RewardHandOut.h"
#include "Module/UI/Main/TipDots.h"

namespace game {
namespace {

constexpr Refusal kCollectRefusals[] = {{24, "Mission isn't accomplished or gotten again"}};
constexpr LobbyRequest kTaskState{45, "/tank/task/get_taskinfo", "Obtaining mission list"};
constexpr LobbyRequest kCollectTask{.id = 46,
                                    .path = "/tank/task/complete_task",
                                    .waitingText = "Obtaining mission bonus",
                                    .refusals = kCollectRefusals,
                                    .spends = WebRequest::Spends::Yes};

constexpr int kTasksOpenAtLevel = 4;

enum TaskType {
    kChaosBattles = 2,
    kTeamBattles = 3,
    kChaosKills = 4,
    kTeamWins = 5,
    kBuyChips = 6,
    kCombineChips = 7,
    kExpeditionBattles = 8,
    kBossBattles = 9,
    kTopUp = 99,
};

// Unlisted is a task whose committed value is neither 0 nor 1; the list is built from the other
// three stages, so such a task gets no row.
enum class Stage { Collectable, InProgress, Finished, Unlisted };

// Progress counts only while the reward is uncollected: with a param of 3, progress 2 is
// InProgress and 3 is Collectable, but once committed is 1 the task is Finished whatever its
// progress.
Stage StageOf(const oTaskConfig& task, const TaskInfo& info) {
    if (info.committed == 0) return info.progress < task.param ? Stage::InProgress : Stage::Collectable;
    return info.committed == 1 ? Stage::Finished : Stage::Unlisted;
}

void GoToTask(int taskType) {
    switch (taskType) {
        case kChaosBattles:
        case kChaosKills: return TryMode(single);
        case kTeamBattles:
        case kTeamWins: return TryMode(team);
        case kExpeditionBattles: return TryMode(expedition);
        case kBossBattles: return TryMode(boss);
        case kBuyChips: return g_core->PushEvent(EVENT_STORE_SET_ENTER_PAGE, define::StoreEnterPage::Chips);
        case kTopUp: return g_core->PushEvent(EVENT_STORE_SET_ENTER_PAGE, define::StoreEnterPage::TopUp);
        case kCombineChips: g_core->ReplaceScene("chip"); return g_core->PushEvent(EVENT_MAIN_TASK_COMPOSE_CHIP);
        default: return;
    }
}

// The two buttons exclude each other: a finished task keeps the deal button, disabled, as its
// label.
void ShowStage(const engine::Node* row, Stage stage) {
    SetVisible(row, "btn_task_reward", stage == Stage::Collectable);
    SetVisible(row, "btn_task_deal", stage != Stage::Collectable);
    SetEnabled(row, "btn_task_deal", stage == Stage::InProgress);
    SetText(row, "btn_task_deal/txt", stage == Stage::InProgress ? "Go" : "Finished");
}

// A reward without a look leaves the row's picture and text as they were. A chip's count follows
// its name with nothing between, so a chip named Core with count 2 reads Core2.
void ShowReward(const engine::Node* row, const Reward& reward) {
    const std::optional<RewardLook> look = LookOf(reward);
    if (!look) return;
    SetPicture(row, "img_reward_icon", look->picture);
    if (reward.kind == eReward_Gold || reward.kind == eReward_Diamond) SetText(row, "txt_reward_value", reward.count);
    if (reward.kind == eReward_Chip) SetText(row, "txt_reward_value", look->name + std::to_string(reward.count));
}

}  // namespace

void TaskPanel::Launch() {
    m_popUp = LoadLayout("task");
    m_centre = Find(m_popUp, "pnl_task/pnl_center");
    m_liveness.Launch(m_centre);
    OnRelease(m_centre, "btn_task_close", [this] {
        m_dots.request_all_tip_dot();
        Dismiss();
    });

    Register(kTaskState, HANDLER(TaskPanel::OnTaskState));
    Register(kCollectTask, HANDLER(TaskPanel::OnTaskCollected), HANDLER(TaskPanel::request_task_get_reward));
    g_core->RegisterEvent(EVENT_MAIN_REQUEST_TASKINFO_SUCCESS, HANDLER(TaskPanel::on_main_request_taskinfo_scuccess));
}

void TaskPanel::Open() {
    if (!RequireLevel(kTasksOpenAtLevel)) return;
    request_task_completion();
    Track("ui_open_task");
}

void TaskPanel::request_task_completion() {
    Send(kTaskState);
}

void TaskPanel::OnTaskState(const JsonNode& value) {
    JsonFields active(value["active"]);
    const int liveness = active.Int("active");
    const JsonNode steps = active.Array("active_process");
    // Checked before m_tasks is cleared, so an incomplete reply leaves the earlier tasks in place
    // and does not bring the panel up.
    if (!active.Complete() || !value["task"].IsArray()) return;

    m_tasks.clear();
    for (const JsonNode& item : value["task"].Items()) {
        JsonFields fields(item);
        const int id = fields.TextInt("task_id");
        const TaskInfo info{.committed = fields.Int("is_commit"), .progress = fields.Int("task_process")};
        // An entry with a zero active_add is left out, and of two entries with one id the first is
        // kept, since emplace does not overwrite.
        if (fields.Complete() && item["active_add"].Int()) m_tasks.emplace(id, info);
    }

    std::set<int> collectedSteps;
    for (const JsonNode& step : steps.Items()) {
        if (const std::optional<int> id = step.TextInt()) collectedSteps.insert(*id);
    }
    m_liveness.Show(liveness, std::move(collectedSteps));
    g_core->PushEvent(EVENT_MAIN_REQUEST_TASKINFO_SUCCESS);
}

void TaskPanel::on_main_request_taskinfo_scuccess(tcore::ICore*) {
    ShowPopUp(m_popUp);
    auto* list = Find<engine::ListView>(m_centre, "lsv_task_list");
    list->removeAllChildren();
    list->jumpToTop();
    // Three passes sort the rows: rewards to collect on top, finished tasks at the bottom, and the
    // configuration's order within each stage.
    for (const Stage stage : {Stage::Collectable, Stage::InProgress, Stage::Finished}) {
        for (const auto& [id, task] : g_config->GetAllTaskInfo()) {
            // A task that the server does not list has not been begun.
            const TaskInfo& info = m_tasks[id];
            if (StageOf(task, info) == stage) AddTaskRow(task, info);
        }
    }
}

void TaskPanel::AddTaskRow(const oTaskConfig& task, const TaskInfo& info) {
    engine::Node* row = AddRow(Find(m_centre, "lsv_task_list"), Find(m_centre, "pnl_task_item"));
    row->setTag(task.task_id);
    SetText(row, "txt_activity", tools::Format("+%d", task.activity));
    SetText(row, "txt_task_des", task.description);
    SetText(row, "txt_exp_value", task.account_exp);
    SetText(row, "txt_task_process", tools::Format("(%d/%d)", info.progress, task.param));
    ShowReward(row, ParseReward(task.reward).value_or(Reward{}));
    ShowStage(row, StageOf(task, info));
    // The lambdas copy the type and the id, so a press does not depend on the references given to
    // this method.
    OnRelease(row, "btn_task_deal", [type = task.task_type] { GoToTask(type); });
    OnRelease(row, "btn_task_reward", [this, id = task.task_id] { request_task_get_reward(id); });
}

void TaskPanel::request_task_get_reward(int taskId) {
    Send(kCollectTask, {{"task_id", std::to_string(taskId)}}, taskId);
}

void TaskPanel::OnTaskCollected(const JsonNode& value) {
    AccountInfo& account = g_gamedata->GetAccountInfo();
    // The reply has the account's new totals.
    JsonFields fields(value);
    // Gains are the new totals less the ones still held: 150 gold in the reply against 120 in the
    // account gives 30. The long long factor widens the held amount before it is negated, so the
    // negation cannot overflow an int. The experience comes as a difference already.
    const oReward_Display_Params gain{.gold = ClampedSum(fields.TextInt("gold"), -1LL * account.gold),
                                      .diamond = ClampedSum(fields.TextInt("diamond"), -1LL * account.diamond),
                                      .exp = fields.TextInt("add_exp")};
    const int level = fields.TextInt("level");
    const int exp = fields.TextInt("exp");
    const int taskId = fields.TextInt("task_id");
    // Nothing in the account has been touched up to here, so a reply with a field missing changes
    // nothing.
    if (!fields.Complete()) return;

    GainGold(gain.gold);
    GainDiamonds(gain.diamond);
    account.exp = exp;
    const int oldLevel = std::exchange(account.level, level);
    if (g_gamedata->UpdateSlotStatus(oldLevel, level)) ShowInLobby(kChipDot, true);
    ShowLevel();
    MarkCollected(taskId);

    std::function<void()> afterRewards;
    if (level > oldLevel) {
        g_activity->request_activity_red_point();
        afterRewards = [level] { g_uidatacount->on_account_level_up(g_core, level, {}); };
    }
    g_uidatacount->get_reward_display(g_core, {gain}, afterRewards);
    update_gamemode_btn_status();
}

// Changes the row alone and leaves m_tasks as it is until the next task reply. The row may be
// missing by now; the liveness is raised all the same.
void TaskPanel::MarkCollected(int taskId) {
    const oTaskConfig* task = g_config->GetAllTaskInfo().Find(taskId);
    if (!TCHECK(task, "cant find task : %d", taskId)) return;
    if (const engine::Node* row = Find(m_centre, "lsv_task_list")->childWithTag(taskId))
        ShowStage(row, Stage::Finished);
    m_liveness.Raise(task->activity);
}

}  // namespace game
