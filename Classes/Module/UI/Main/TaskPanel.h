#pragma once

#include <map>

#include "Module/UI/Main/LivenessBar.h"
#include "Module/UI/Main/LobbyRequests.h"

struct oTaskConfig;

namespace game {

class TipDots;

struct TaskInfo {
    /// 1 once its reward is collected.
    int committed = 0;
    int progress = 0;
};

/// The day's tasks, each with the way to where it is done or with its reward to collect.
class TaskPanel final : public LobbyResponder {
public:
    /// `dots` are brought up to date when the panel closes.
    explicit TaskPanel(TipDots& dots) : m_dots(dots) {}

    void Launch();
    /// It appears when the server has told how far the tasks are.
    void Open();
    void Dismiss() { m_popUp->removeFromParent(); }

private:
    void request_task_completion();
    void OnTaskState(const JsonNode& value);
    void on_main_request_taskinfo_scuccess(tcore::ICore* core);
    void AddTaskRow(const oTaskConfig& task, const TaskInfo& info);
    void request_task_get_reward(int taskId);
    void OnTaskCollected(const JsonNode& value);
    void MarkCollected(int taskId);

    TipDots& m_dots;
    engine::Ref<engine::Node> m_popUp;
    engine::Ref<engine::Node> m_centre;
    LivenessBar m_liveness;
    std::map<int, TaskInfo> m_tasks;
};

}  // namespace game
