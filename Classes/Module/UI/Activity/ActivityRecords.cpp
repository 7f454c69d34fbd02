/*
 * Turns the server's JSON into activity records and looks up progress in them. An activity is
 * taken whole or not at all, while its tasks and the progress entries are read leniently, with 0
 * or an empty text for what is missing.
 */
#include "Module/UI/Activity/ActivityRecords.h"

#include "Module/Common/JsonNode.h"

namespace game {
namespace {

/// An activity must have these, though nothing reads them.
constexpr const char* kUnusedKeys[] = {"open_type", "open_date",     "end_date",
                                       "task_list", "double_reward", "login_exam"};

// Gives 0 when the item has no number under that key.
int Number(const JsonNode& item, std::string_view key) {
    return item[key].AnyInt().value_or(0);
}

// A task with gaps is still listed and does not cost the activity its place.
ActivityTaskInfo ReadTask(const JsonNode& item) {
    return {.id = Number(item, "id"),
            .type = Number(item, "type"),
            .des = item["des"].Text().value_or(""),
            .des_param_count = Number(item, "des_param_count"),
            .param = Number(item, "param"),
            .reward = item["reward"].Text().value_or("")};
}

}  // namespace

// Uses find at both levels, so that asking never adds an entry. The pointer leads into the map and
// holds only until that entry is removed.
const ActivityTaskProcess* ActivityRecords::FindProcess(int activityId, int taskId) const {
    const auto activity = processes.find(activityId);
    if (activity == processes.end()) return nullptr;
    const auto task = activity->second.find(taskId);
    return task == activity->second.end() ? nullptr : &task->second;
}

std::optional<DetailActivityInfo> ReadActivity(const JsonNode& item) {
    JsonFields fields(item);
    JsonFields content(item["content"]);
    DetailActivityInfo activity{.activity_id = fields.TextInt("activity_id"),
                                .info = {.id = content.TextInt("id"),
                                         .type = content.TextInt("type"),
                                         .content = content.Text("content"),
                                         .title = content.Text("title"),
                                         .pic = content.Text("pic"),
                                         .pic_height = content.TextInt("pic_height")}};
    // The results are dropped on purpose: asking for a key is what makes Complete() take account
    // of it.
    for (const char* key : kUnusedKeys) content.Text(key);
    for (const JsonNode& task : fields.Array("list").Items()) activity.tasks.push_back(ReadTask(task));
    // Each reader knows only about its own object, so both have to be asked.
    if (!content.Complete()) return std::nullopt;
    return fields.IfComplete(std::move(activity));
}

ActivityProcess ReadActivityProcess(const JsonNode& list) {
    ActivityProcess process;
    for (const JsonNode& item : list.Items()) {
        // If an id comes twice, emplace keeps the first entry. Without is_commit the reward counts
        // as not taken.
        process.emplace(Number(item, "id"), ActivityTaskProcess{.cur_param = Number(item, "cur_param"),
                                                                .param = Number(item, "param"),
                                                                .is_commit = Number(item, "is_commit")});
    }
    return process;
}

}  // namespace game
