#pragma once

#include "Module/Common/WebRequest.h"
#include "Module/Interface/IActivity.h"
#include "Module/UI/Activity/ActivityPanel.h"
#include "Module/UI/Activity/ActivityRecords.h"
#include "Module/UI/Activity/RedDots.h"

namespace game {

/// Each visit to the lobby starts a chain of requests: what is open and has rewards waiting, the details of what is
/// new, and the progress of all. Its end sets the lobby's queue of pop-ups going.
class Activity final : public IActivity, public WebResponder {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void ShowActivity(bool direct) override;
    void request_activity_red_point() override;

private:
    struct PressedTask {
        int activityId = 0;
        int taskId = 0;
    };

    void on_switch_account(tcore::ICore* core);

    void request_activity_list(const std::vector<int>& ids);
    void request_activity_process(const std::vector<int>& ids);
    /// False when one is out already, and nothing was sent.
    bool request_activity_task_completion(int taskId);

    void OnRedPoints(const Reply& reply);
    void OnActivityList(const Reply& reply);
    void OnProcess(const Reply& reply);
    void OnTaskCompleted(const Reply& reply);

    /// Forgets the activities that have closed, and returns those that are new.
    std::vector<int> UpdateOpenActityId(std::vector<int> openIds);
    void DeleteExpireDetailActivityList(const JsonNode& ids);

    ActivityRecords m_records;
    RedDots m_dots;
    ActivityPanel m_panel{m_records, m_dots};
    std::vector<int> m_openIds;
    /// The activity at which the panel opens.
    int m_selectedId = 0;
    PressedTask m_pressedTask;
};

}  // namespace game
