#pragma once

#include <functional>
#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace game {

class RedDots;
struct ActivityInfo;
struct ActivityRecords;
struct ActivityTaskInfo;
struct DetailActivityInfo;

/// The lobby's pop-up with the open activities on one side, and the text, banner and tasks of one on the other.
class ActivityPanel {
public:
    using ReceiveHandler = std::function<void(int activityId, int taskId)>;

    ActivityPanel(const ActivityRecords& records, RedDots& dots) : m_records(records), m_dots(dots) {}

    /// `onReceive` is called when the player asks for a task's reward.
    void Launch(ReceiveHandler onReceive);
    /// Fills the panel anew, and shows it at once or else when the lobby's queue comes to it.
    void ShowActivityList(int selected, bool direct);
    /// Shows that a task's reward has been taken.
    void UpdateTaskBtn(int activityId, int taskId);
    void Clear();

private:
    /// Rows are listed in this order.
    enum class TaskState { Receive, Go, Finished, Unlisted };

    void OnActivityPressed(int id, int type);
    void ShowDot(int id);
    void UpdateActivityBtn(int id);
    void ShowDetailActivity(int id);
    void AddText(const ActivityInfo& info);
    void AddBanner(const ActivityInfo& info);
    TaskState StateOf(int activityId, int taskId) const;
    void AddTask(int activityId, const ActivityTaskInfo& task, TaskState state);
    void ShowRewards(engine::Node* list, const ActivityTaskInfo& task) const;
    void DealActivityTask(int taskType);

    const ActivityRecords& m_records;
    RedDots& m_dots;
    ReceiveHandler m_onReceive;

    engine::Ref<engine::Node> m_panel;
    engine::Ref<engine::ListView> m_activityList;
    engine::Ref<engine::ListView> m_detailList;
    /// By activity id.
    std::map<int, engine::Ref<engine::Button>> m_activityButtons;
    /// By task id.
    std::map<int, engine::Ref<engine::Button>> m_receiveButtons;
};

}  // namespace game
