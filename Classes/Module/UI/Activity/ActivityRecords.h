#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class JsonNode;

struct ActivityInfo {
    static constexpr int kInformation = 0;
    static constexpr int kWithTasks = 1;
    static constexpr char kNoPicture[] = "-1";

    int id = 0;
    int type = kInformation;
    std::string content = {};
    std::string title = {};
    /// The address of its banner.
    std::string pic = kNoPicture;
    int pic_height = 0;
};

struct ActivityTaskInfo {
    int id = 0;
    /// Says where the task is done.
    int type = 0;
    /// Has `des_param_count` places for numbers: the target, or the progress and the target.
    std::string des = {};
    int des_param_count = 0;
    /// The target.
    int param = 0;
    std::string reward = {};
};

struct DetailActivityInfo {
    int activity_id = 0;
    ActivityInfo info = {};
    std::vector<ActivityTaskInfo> tasks = {};
};

struct ActivityTaskProcess {
    int cur_param = 0;
    int param = 0;
    /// 1 once the reward is taken.
    int is_commit = 0;
};

/// By task id.
using ActivityProcess = std::map<int, ActivityTaskProcess>;

/// What is known of the open activities, by their ids.
struct ActivityRecords {
    /// Null when the server has told nothing of that task.
    const ActivityTaskProcess* FindProcess(int activityId, int taskId) const;

    std::map<int, DetailActivityInfo> details;
    std::map<int, ActivityProcess> processes;
};

/// Nothing when a member is missing or of another type.
std::optional<DetailActivityInfo> ReadActivity(const JsonNode& item);
ActivityProcess ReadActivityProcess(const JsonNode& list);

}  // namespace game
