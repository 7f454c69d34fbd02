/*
 * Fills the lobby's activity panel from the records and the red dots it was given by reference.
 * Choosing an activity on the left rebuilds the right side from its record, and a press on a
 * task's button either goes to the receive handler or leads to the place where the task is done.
 * Launch must come first, since it finds the panel and both lists that the other methods use. The
 * two button maps follow the rows on display: they are emptied whenever those rows are removed.
 */
#include "Module/UI/Activity/ActivityPanel.h"

#include <algorithm>

#include "Module/Interface/IComponent.h"
#include "Module/Interface/IUIMain.h"
#include "Module/Interface/IUIStore.h"
#include "Module/UI/Activity/ActivityRecords.h"
#include "Module/UI/Activity/RedDots.h"
#include "Module/UI/Common/Modes.h"
#include "Module/UI/Common/Rewards.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Texts.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Common.pb.h"
#include "Public/Tools.h"

namespace game {
namespace {

constexpr int kTallestBanner = 4096;
/// The type of a task that the player can only wait for.
constexpr int kTaskWithoutPlace = 21;

enum class Place { Nowhere, Lobby, Boss, Chaos, Team, Expedition, TopUp, Tanks, Skins, Sharing };

/// Where the "Go" button of each type of task leads.
constexpr std::pair<int, Place> kPlaces[] = {
    {1, Place::Lobby},  {2, Place::Lobby},    {3, Place::Boss},       {4, Place::Lobby},  {5, Place::Chaos},
    {6, Place::Team},   {7, Place::Boss},     {8, Place::Expedition}, {9, Place::Chaos},  {10, Place::Team},
    {11, Place::TopUp}, {12, Place::Tanks},   {13, Place::Tanks},     {14, Place::TopUp}, {15, Place::Lobby},
    {16, Place::Lobby}, {17, Place::Sharing}, {19, Place::Tanks},     {20, Place::Skins}};

// A type that the table lacks, such as 21, gives Nowhere.
Place PlaceOf(int taskType) {
    const auto* found = std::ranges::find(kPlaces, taskType, &std::pair<int, Place>::first);
    return found == std::end(kPlaces) ? Place::Nowhere : found->second;
}

// Moves on only if RequireMode agrees; otherwise the player stays where he is.
void GoToMode(eMatchType type, eLobbyAction action) {
    if (RequireMode(type)) g_uimain->TransferActivityTaskType(action);
}

void GoToShop(define::StoreEnterPage page) {
    g_core->PushEvent(EVENT_STORE_SET_ENTER_PAGE, page);
}

// With a target of 5 and a progress of 3, one place is filled with 5, and two with 3 and 5. A task
// without a process counts as 0 done. Any other count returns the text unfilled.
std::string Describe(const ActivityTaskInfo& task, const ActivityTaskProcess* process) {
    switch (task.des_param_count) {
        case 1: return FillText(task.des, {task.param});
        case 2: return FillText(task.des, {process ? process->cur_param : 0, task.param});
        default: return task.des;
    }
}

}  // namespace

// The panel is loaded once and used again: closing it only takes it off its parent, and the next
// ShowActivityList refills it. After closing, the lobby is asked for the next view in its queue.
void ActivityPanel::Launch(ReceiveHandler onReceive) {
    m_onReceive = std::move(onReceive);
    m_panel = LoadPiece("activity", "pnl_activity");
    m_activityList = Find<engine::ListView>(m_panel, "lsv_acticity_list");
    m_detailList = Find<engine::ListView>(m_panel, "lsv_task_list");
    OnRelease(m_panel, "btn_close", [this] {
        m_panel->removeFromParent();
        g_uimain->display_view_from_list();
    });
}

// Starts with Clear, so that a panel still showing is taken down and no old rows stay beside the
// new ones.
void ActivityPanel::ShowActivityList(int selected, bool direct) {
    Clear();
    direct ? ShowPopUp(m_panel) : g_uimain->push_view_into_list(m_panel);
    for (const auto& [id, activity] : m_records.details) {
        const engine::Node* row = AddRow(m_activityList, Find(m_panel, "pnl_activity_item"));
        auto* button = Find<engine::Button>(row, "btn_activity_item");
        SetText(button, "txt_activity_title", activity.info.title);
        // The handler keeps its own copies of the id and the type, so it does not lean on the
        // record when the press comes.
        OnRelease(button, [this, id = id, type = activity.info.type] { OnActivityPressed(id, type); });
        m_activityButtons[id] = button;
        // An activity in neither list keeps the dot as the template has it.
        if (m_dots.IsSeen(id)) SetVisible(button, "img_activity_item_dot", false);
        if (m_dots.IsRed(id)) SetVisible(button, "img_activity_item_dot", true);
    }
    // Must follow the loop, because it goes through m_activityButtons to mark the selected one.
    UpdateActivityBtn(selected);
}

// Expects the red dots to be up to date already, as it only redraws them. The button is found only
// while the task's row is on display with a reward to receive; if the player has moved to another
// activity meanwhile, the dot is all that changes.
void ActivityPanel::UpdateTaskBtn(int activityId, int taskId) {
    ShowDot(activityId);
    const auto button = m_receiveButtons.find(taskId);
    if (button == m_receiveButtons.end()) return;
    button->second->setEnabled(false);
    SetText(button->second, "txt", "Finished");
}

// The maps go together with the rows, or later calls would work on buttons that are no longer
// shown.
void ActivityPanel::Clear() {
    m_panel->removeFromParent();
    m_activityList->removeAllChildren();
    m_detailList->removeAllChildren();
    m_activityButtons.clear();
    m_receiveButtons.clear();
}

// The dots are changed before ShowDot reads them. Looking at a plain text is enough to put its dot
// out, while an activity with tasks keeps its dot as long as a reward waits.
void ActivityPanel::OnActivityPressed(int id, int type) {
    if (type == ActivityInfo::kInformation) m_dots.DecisionNoRedDotsActivity(id);
    if (type == ActivityInfo::kWithTasks) m_dots.LookAt(id);
    ShowDot(id);
    UpdateActivityBtn(id);
}

// Does nothing for an activity that has no row.
void ActivityPanel::ShowDot(int id) {
    const auto button = m_activityButtons.find(id);
    if (button != m_activityButtons.end()) SetVisible(button->second, "img_activity_item_dot", m_dots.IsRed(id));
}

// The button of the activity on display is disabled and the others are enabled, so it cannot be
// pressed a second time. An id without a record leaves every button enabled and the right side
// empty.
void ActivityPanel::UpdateActivityBtn(int id) {
    for (const auto& [buttonId, button] : m_activityButtons) button->setEnabled(buttonId != id);
    ShowDetailActivity(id);
}

void ActivityPanel::ShowDetailActivity(int id) {
    m_receiveButtons.clear();
    m_detailList->removeAllChildren();
    const auto found = m_records.details.find(id);
    if (found == m_records.details.end()) return;
    const DetailActivityInfo& activity = found->second;

    AddText(activity.info);
    if (activity.info.pic != ActivityInfo::kNoPicture) AddBanner(activity.info);
    // Only this type goes on to list tasks; the others end with the text and the banner.
    if (activity.info.type != ActivityInfo::kWithTasks) return;
    // One pass for each state groups the rows while keeping the server's order within a group.
    // Tasks that are Go, Receive, Finished, Receive come out as the second, fourth, first and
    // third. Unlisted is not among the states, so such tasks get no row.
    for (const TaskState state : {TaskState::Receive, TaskState::Go, TaskState::Finished}) {
        for (const ActivityTaskInfo& task : activity.tasks) {
            if (StateOf(id, task.id) == state) AddTask(id, task, state);
        }
    }
}

void ActivityPanel::AddText(const ActivityInfo& info) {
    engine::Node* row = AddRow(m_detailList, Find(m_panel, "pnl_activity_content"));
    auto* text = Find<engine::Text>(row, "txt_activity_content");
    text->setText(info.content);
    // The text's height is read after setText, since it depends on the content. Its y position in
    // the template serves as the margin above and below: at 10, a text 200 high makes a row of
    // 220.
    const float margin = text->position().y;
    row->setSize({row->size().width, text->size().height + 2 * margin});
}

void ActivityPanel::AddBanner(const ActivityInfo& info) {
    engine::Node* row = AddRow(m_detailList, Find(m_panel, "pnl_activity_pic"));
    // The height comes from the server, so it is held between 0 and kTallestBanner: 5000 becomes
    // 4096, and -20 becomes 0.
    row->setSize({m_detailList->size().width, static_cast<float>(std::clamp(info.pic_height, 0, kTallestBanner))});
    AddCentred(row, g_component->CreateNetSprite(info.pic));
}

// Compares the progress with the target inside the process, not with the one in the task. At 3 of
// 5 the task is Go, at 5 of 5 it is Receive, and once is_commit is 1 it is Finished whatever the
// numbers say. A task of which the server has told nothing is Go.
ActivityPanel::TaskState ActivityPanel::StateOf(int activityId, int taskId) const {
    const ActivityTaskProcess* process = m_records.FindProcess(activityId, taskId);
    if (!process) return TaskState::Go;
    if (process->is_commit == 1) return TaskState::Finished;
    if (process->is_commit != 0 || process->cur_param > process->param) return TaskState::Unlisted;
    return process->cur_param == process->param ? TaskState::Receive : TaskState::Go;
}

// The template has two buttons of which one is visible: the first for a waiting reward, the second
// for all other states, where it is either a way to the task or a disabled label.
void ActivityPanel::AddTask(int activityId, const ActivityTaskInfo& task, TaskState state) {
    const engine::Node* row = AddRow(m_detailList, Find(m_panel, "pnl_task_item"));
    SetText(row, "txt_des", Describe(task, m_records.FindProcess(activityId, task.id)));
    ShowRewards(Find(row, "lsv_reward_list"), task);

    auto* receive = Find<engine::Button>(row, "btn_task_reward");
    auto* go = Find<engine::Button>(row, "btn_task");
    receive->setVisible(state == TaskState::Receive);
    go->setVisible(state != TaskState::Receive);
    if (state == TaskState::Receive) {
        SetText(receive, "txt", "Receive");
        OnRelease(receive, [this, activityId, taskId = task.id] { m_onReceive(activityId, taskId); });
        // Kept so that UpdateTaskBtn can find the button when the reward has been taken; pressing
        // it does not change the row by itself.
        m_receiveButtons.emplace(task.id, receive);
    } else if (state == TaskState::Go && task.type != kTaskWithoutPlace) {
        SetText(go, "txt_start", "Go");
        OnRelease(go, [this, type = task.type] { DealActivityTask(type); });
    } else {
        SetText(go, "txt_start", state == TaskState::Finished ? "Finished" : "Unfinished");
        go->setEnabled(false);
    }
}

void ActivityPanel::ShowRewards(engine::Node* list, const ActivityTaskInfo& task) const {
    for (const Reward& reward : ParseRewards(task.reward)) {
        const engine::Node* item = AddRow(list, Find(m_panel, "pnl_reward_item"));
        const std::optional<RewardLook> look = LookOf(reward, ChipSource::RandomPack);
        if (!look) continue;
        const bool isTrial = reward.kind == eReward_TankTrial || reward.kind == eReward_SkinTrial;
        SetPicture(item, "img_reward", look->picture);
        // A trial item named Tiger with a count of 3 reads "TigerTry*3".
        SetText(item, "txt_reward_num",
                tools::Format("%s%s*%d", look->name.c_str(), isTrial ? "Try" : "", reward.count));
    }
}

void ActivityPanel::DealActivityTask(int taskType) {
    switch (PlaceOf(taskType)) {
        case Place::Nowhere: return;
        case Place::Lobby: return m_panel->removeFromParent();
        case Place::Boss: return GoToMode(boss, eLobbyAction::Boss);
        case Place::Chaos: return GoToMode(single, eLobbyAction::ChaosBattle);
        case Place::Team: return GoToMode(team, eLobbyAction::TeamBattle);
        case Place::Expedition: return GoToMode(expedition, eLobbyAction::Expedition);
        case Place::TopUp: return GoToShop(define::StoreEnterPage::TopUp);
        case Place::Tanks: return GoToShop(define::StoreEnterPage::Tanks);
        case Place::Skins: return GoToShop(define::StoreEnterPage::Skins);
        case Place::Sharing: return g_uimain->TransferActivityTaskType(eLobbyAction::Share);
    }
}

}  // namespace game
