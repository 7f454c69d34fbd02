/*
 * Lists the activities, reports the progress of their tasks and pays the rewards. Activities and
 * tasks are fixed arrays joined by the activity's id, while what a player has done comes from the
 * deed counts of the account. Each answer goes through FindOpen, so a closed activity is neither
 * described nor paid. The three queries leave the account alone; only CollectTask changes it, by
 * noting the task and granting its reward.
 */
#include <algorithm>

#include "server/accounts/Calendar.h"
#include "server/api/Call.h"

namespace server::api {
namespace {

constexpr int kBannerHeight = 280;
// Stands in Activity::days for an activity that does not close.
constexpr int kAlways = 0;

struct Activity {
    int id;
    /// How many days after its creation an account sees it close.
    int days;
    const char* title;
    const char* text;
};

/// The picture of each is "activity_ID.png".
constexpr Activity kActivities[] = {
    {1, kAlways, "Call to Arms", "Every front needs you. Fight in each mode and be paid for it."},
    {2, 14, "Supply Run", "For your first two weeks, the quartermaster is in a generous mood."},
    {3, kAlways, "Practice Range", "This is a practice server: your rivals are bots, and every top-up is free."}};

/// Where a task's "Go" button leads.
enum class Destination {
    // The numbers are sent to the game as a task's "type", so changing one changes what the button
    // does.
    Chaos = 5,
    Team = 6,
    Boss = 7,
    Expedition = 8,
    TopUp = 11,
    Tanks = 12,
    Sharing = 17,
    None = 21
};

struct Task {
    // Must be unique in kTasks and not be used again: accounts remember collected tasks by this
    // number, so a new task with an old id would count as collected.
    int id;
    int activity;
    // Progress is the account's count of this deed, so tasks with the same deed would advance
    // together.
    Deed deed;
    int target;
    Destination destination;
    /// The game adds the progress.
    const char* text;
    /// A chip reward names a pack.
    const char* rewards;
};

constexpr Task kTasks[] = {
    {101, 1, Deed::ChaosBattle, 3, Destination::Chaos, "Fight chaos battles", "1,0,500;3,1,1"},
    {102, 1, Deed::ChaosKill, 25, Destination::Chaos, "Destroy tanks in chaos battles", "2,0,40;7,22,3"},
    {103, 1, Deed::TeamWin, 3, Destination::Team, "Win team battles", "2,0,30;6,301,3"},
    {104, 1, Deed::ExpeditionBattle, 5, Destination::Expedition, "Fight expedition battles", "3,2,1"},
    {105, 1, Deed::BossBattle, 2, Destination::Boss, "Challenge the Colossus", "3,4,1"},
    {201, 2, Deed::LogIn, 3, Destination::None, "Days reported for duty", "2,0,50"},
    {202, 2, Deed::TankBought, 1, Destination::Tanks, "Buy a tank", "1,0,800"},
    {203, 2, Deed::TopUp, 1, Destination::TopUp, "Top up diamonds", "3,2,2"},
    {204, 2, Deed::Share, 1, Destination::Sharing, "Have your shared link opened", "1,0,300"}};

/// Null unless it is open.
const Activity* FindOpen(const Account& account, int id) {
    const auto* activity = std::ranges::find(kActivities, id, &Activity::id);
    if (activity == std::end(kActivities)) return nullptr;
    // Counts from the day noted in the account, not from the clock, so the answer is as current as
    // the last Rules::CatchUp. An activity of 14 days is open at ages 0 to 13: created on day 100,
    // an account sees it through day 113.
    const int age = account.today.day - Moment::At(account.createdAt).day;
    return activity->days == kAlways || age < activity->days ? activity : nullptr;
}

std::vector<Task> TasksOf(const Activity& activity) {
    std::vector<Task> tasks;
    std::ranges::copy_if(kTasks, std::back_inserter(tasks),
                         [&](const Task& task) { return task.activity == activity.id; });
    return tasks;
}

/// The game does not list a task that is past its target.
int Progress(const Account& account, const Task& task) {
    return std::min(CountOf(account.deeds, task.deed), task.target);
}

// Equality is enough because Progress stops at the target: 40 kills for a target of 25 give 25.
bool IsDue(const Account& account, const Task& task) {
    return Progress(account, task) == task.target && !account.collectedActivityTasks.contains(task.id);
}

/// Describes the open ones among the activities asked for under `key`, and names the others as "invalid".
template <typename Describe>
Json::Value DescribeAsked(const Call& call, const Account& account, const char* key, Describe describe) {
    Json::Value value = Object({{key, Json::arrayValue}, {"invalid", Json::arrayValue}});
    const std::vector<int> asked = ParseInts(call.Text("id"));
    // The set drops repeated ids and sorts them, so asking for 3, 1 and 3 describes 1 and then 3.
    // Unknown ids and closed activities both end up under "invalid".
    for (const int id : std::set(asked.begin(), asked.end())) {
        const Activity* activity = FindOpen(account, id);
        activity ? value[key].append(describe(*activity)) : value["invalid"].append(Decimal(id));
    }
    return value;
}

Json::Value DescribeTask(const Task& task) {
    return Object({{"id", Decimal(task.id)},
                   {"activity_id", Decimal(task.activity)},
                   {"type", Decimal(static_cast<int>(task.destination))},
                   {"des", std::string(task.text) + " (%d/%d)"},
                   {"des_param_count", Decimal(2)},
                   {"param", Decimal(task.target)},
                   {"reward", task.rewards}});
}

Json::Value Activities(const Call& call, const Account& account) {
    return DescribeAsked(call, account, "activity", [&call](const Activity& activity) {
        const std::vector<Task> tasks = TasksOf(activity);
        Json::Value content =
            Object({{"id", Decimal(activity.id)},
                    {"type", Decimal(!tasks.empty())},
                    {"title", activity.title},
                    {"content", activity.text},
                    {"pic", call.Picture(std::string("activity_").append(std::to_string(activity.id)))},
                    {"pic_height", Decimal(kBannerHeight)}});
        // The game asks that these be there, and makes no use of them.
        for (const char* key : {"open_type", "open_date", "end_date", "task_list", "double_reward", "login_exam"}) {
            content[key] = Decimal(0);
        }
        return Object(
            {{"activity_id", Decimal(activity.id)}, {"content", content}, {"list", ArrayOf(tasks, DescribeTask)}});
    });
}

Json::Value TaskProgress(const Call& call, const Account& account) {
    const auto describeTask = [&account](const Task& task) {
        return Object({{"id", Decimal(task.id)},
                       {"cur_param", Decimal(Progress(account, task))},
                       {"param", Decimal(task.target)},
                       {"is_commit", account.collectedActivityTasks.contains(task.id) ? 1 : 0}});
    };
    // Gives the changing half of what Activities describes: the ids are the same, so the game can
    // match each progress to its task.
    return DescribeAsked(call, account, "process", [&](const Activity& activity) {
        return Object({{"id", Decimal(activity.id)}, {"list", ArrayOf(TasksOf(activity), describeTask)}});
    });
}

/// Leaves out the activities where nothing waits: a count of 0 would put out the dot of one not yet looked at.
Json::Value RedDots(const Call&, const Account& account) {
    Json::Value value = Object({{"open_activity_id", Json::arrayValue}, {"red_point", Json::arrayValue}});
    for (const Activity& activity : kActivities) {
        // Skips a closed activity altogether, even if one of its finished tasks was left
        // uncollected.
        if (!FindOpen(account, activity.id)) continue;
        value["open_activity_id"].append(Decimal(activity.id));
        int waiting = 0;
        for (const Task& task : TasksOf(activity)) waiting += IsDue(account, task);
        // An activity without tasks never gets here, as nothing in it can wait.
        if (waiting > 0) value["red_point"].append(Object({{"id", Decimal(activity.id)}, {"red_point", waiting}}));
    }
    return value;
}

// Pays a task once. The task must exist, its activity be open, and the target be reached without
// the reward having been taken; the last two share the refusal TaskNotDue.
Json::Value CollectTask(const Call& call, Account& account) {
    const auto* task = std::ranges::find(kTasks, call.Int("task_id"), &Task::id);
    Require(task != std::end(kTasks), Refusal::BadRequest);
    Require(FindOpen(account, task->activity), Refusal::ActivityClosed);
    Require(IsDue(account, *task), Refusal::TaskNotDue);
    // Makes IsDue false from now on. Should the grant below throw, the mark is dropped along with
    // the rest of the change, so the task can be collected again.
    account.collectedActivityTasks.insert(task->id);
    return call.Grant(account, ParseRewards(task->rewards));
}

}  // namespace

// The handler's signature picks the kind of path: a const Account makes it a Query, a mutable one
// a Change. Adding const to CollectTask's account would thus alter how it is run.
Paths ActivityPaths() {
    return {{"activity/get_activity_list", Activities},
            {"activity/get_activity_process", TaskProgress},
            {"activity/get_activity_red_point", RedDots},
            {"activity/complete_activity_task", CollectTask}};
}

}  // namespace server::api
