/*
 * Keeps the account's activities up to date through a chain of web requests and feeds the panel
 * and the red dots. The red point reply gives the open ids; new ones have their details fetched
 * first, and then the progress of all open ones is requested. The progress reply selects an
 * activity and may pop the panel up once per login. A completed task is marked in the stored
 * records directly, without running the chain again.
 */
#include "Module/UI/Activity/Activity.h"

#include <algorithm>

#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIMain.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Texts.h"

namespace game {
namespace {

// The values run on from 65, so kProcess is 66, kRedPoints 67 and kCompleteTask 68. Each ties a
// request to the handler registered for it in Launch.
enum Request { kActivityList = 65, kProcess, kRedPoints, kCompleteTask };

constexpr int kPopsUpFromLevel = 5;
constexpr Refusal kTaskRefusals[] = {{24, "Mission isn't accomplished or gotten again"},
                                     {40, "The activity hasn't began"}};

// Handlers call this before they change anything, so a failed or malformed reply leaves the stored
// records as they were.
bool HasArrays(const Reply& reply, const char* first, const char* second) {
    return reply.Succeeded() && reply.Value()[first].IsArray() && reply.Value()[second].IsArray();
}

std::vector<int> ReadIds(const JsonNode& list) {
    std::vector<int> ids;
    for (const JsonNode& item : list.Items()) {
        // An entry that yields no number is dropped, so the result can be shorter than the list.
        if (const std::optional<int> id = item.AnyInt()) ids.push_back(*id);
    }
    return ids;
}

/// True only the first time after each login.
bool TakePopUpTurn() {
    return !std::exchange(g_gamedata->GetAccountInfo().flags.activity_shown, true);
}

}  // namespace

bool Activity::Initialize(tcore::ICore*) {
    g_activity = this;
    return true;
}

bool Activity::Launch(tcore::ICore* core) {
    core->RegisterEvent(EVENT_SWITCH_ACCOUNT, HANDLER(Activity::on_switch_account));
    RegisterReply(kRedPoints, HANDLER(Activity::OnRedPoints));
    RegisterReply(kActivityList, HANDLER(Activity::OnActivityList));
    RegisterReply(kProcess, HANDLER(Activity::OnProcess));
    RegisterReply(kCompleteTask, HANDLER(Activity::OnTaskCompleted));
    m_panel.Launch([this](int activityId, int taskId) {
        // A press while the last one is out sends nothing, and must not take its place.
        if (request_activity_task_completion(taskId)) m_pressedTask = {activityId, taskId};
    });
    return true;
}

void Activity::ShowActivity(bool direct) {
    if (!InScene("main")) return;
    m_dots.ShowLobbyDot();
    m_panel.ShowActivityList(m_selectedId, direct);
}

void Activity::on_switch_account(tcore::ICore*) {
    // Everything stored here belongs to one account, so all of it is reset before the next
    // account's replies arrive.
    m_panel.Clear();
    m_records = {};
    m_dots = {};
    m_openIds.clear();
    m_selectedId = 0;
    m_pressedTask = {};
}

void Activity::request_activity_red_point() {
    WebRequest(kRedPoints, "/tank/activity/get_activity_red_point", this).Account().Token().Send("");
}

void Activity::request_activity_list(const std::vector<int>& ids) {
    WebRequest(kActivityList, "/tank/activity/get_activity_list", this)
        .Account()
        .Token()
        .Param("id", JoinNumbers(ids, ';'))
        .Send("Obtaining activity related information");
}

void Activity::request_activity_process(const std::vector<int>& ids) {
    WebRequest(kProcess, "/tank/activity/get_activity_process", this)
        .Account()
        .Token()
        .Param("id", JoinNumbers(ids, ';'))
        .Send("");
}

bool Activity::request_activity_task_completion(int taskId) {
    return WebRequest(kCompleteTask, "/tank/activity/complete_activity_task", this, 0, WebRequest::Spends::Yes)
        .Account()
        .Token()
        .Param("task_id", taskId)
        .Send("Obtaining mission bonus");
}

void Activity::OnRedPoints(const Reply& reply) {
    if (!InScene("main") || !HasArrays(reply, "open_activity_id", "red_point")) return;
    // Also replaces m_openIds, so it has to run before the dots are restored from that list.
    const std::vector<int> newIds = UpdateOpenActityId(ReadIds(reply.Value()["open_activity_id"]));
    m_dots.Restore(m_openIds);
    for (const JsonNode& item : reply.Value()["red_point"].Items()) {
        const std::optional<int> id = item["id"].TextInt();
        const std::optional<int> count = item["red_point"].Int();
        if (id && count) m_dots.SetRewardsWaiting(*id, *count);
    }

    // New activities need their details first; OnActivityList then asks for the progress itself,
    // so the request below is not needed on this path.
    if (!newIds.empty()) return request_activity_list(newIds);
    // The turn is taken here only when nothing is open. Otherwise it is left for OnProcess, which
    // can still pop the panel up.
    if (m_openIds.empty() && TakePopUpTurn()) return g_uimain->display_view_from_list();
    request_activity_process(m_openIds);
}

void Activity::OnActivityList(const Reply& reply) {
    if (!HasArrays(reply, "activity", "invalid")) return;
    for (const JsonNode& item : reply.Value()["activity"].Items()) {
        // An activity already stored keeps its old details, because emplace does not overwrite.
        if (const auto activity = ReadActivity(item)) m_records.details.emplace(activity->activity_id, *activity);
    }
    DeleteExpireDetailActivityList(reply.Value()["invalid"]);
    request_activity_process(m_openIds);
}

void Activity::OnProcess(const Reply& reply) {
    if (!HasArrays(reply, "process", "invalid")) return;
    // Progress is replaced as a whole by each reply, unlike the details, which are added to and
    // pruned.
    m_records.processes.clear();
    for (const JsonNode& item : reply.Value()["process"].Items()) {
        m_records.processes.emplace(item["id"].AnyInt().value_or(0), ReadActivityProcess(item["list"]));
    }
    DeleteExpireDetailActivityList(reply.Value()["invalid"]);
    if (m_records.details.empty()) return;

    m_selectedId = m_records.details.begin()->first;
    m_dots.LookAt(m_selectedId);
    // The turn is taken before the level is checked, so it is used up below level 5 too: an
    // account that goes from 4 to 5 gets no pop-up until its next login.
    if (TakePopUpTurn() && g_gamedata->GetAccountInfo().level >= kPopsUpFromLevel) ShowActivity(false);
    g_uimain->display_view_from_list();
}

void Activity::OnTaskCompleted(const Reply& reply) {
    if (!reply.Succeeded()) return ShowRefusal("Note", kTaskRefusals, reply);
    if (reply.Value().IsArray()) {
        g_uimain->response_reward_deal(reply.Value(), {});
        ShowMoneyIn("main");
    }
    // Takes the pressed task and clears it in one step. A refusal returns earlier and leaves it to
    // be overwritten by the next press that is sent.
    const auto [activityId, taskId] = std::exchange(m_pressedTask, {});
    // The task is marked first, so the dot and the button are refreshed after the record has
    // changed.
    m_records.processes[activityId][taskId].is_commit = 1;
    m_dots.JudgeActivtyRedPoint(activityId);
    m_panel.UpdateTaskBtn(activityId, taskId);
}

// Returns the ids that were not open before and forgets the details of those that closed. With 1
// and 2 open and a reply of 2 and 3, the details of 1 are erased, 3 is returned, and m_openIds
// becomes 2 and 3.
std::vector<int> Activity::UpdateOpenActityId(std::vector<int> openIds) {
    std::vector<int> newIds = openIds;
    for (const int id : m_openIds) {
        const bool staysOpen = std::ranges::count(openIds, id) > 0;
        staysOpen ? std::erase(newIds, id) : m_records.details.erase(id);
    }
    // Must follow the loop, which compares the old list with the new one.
    m_openIds = std::move(openIds);
    return newIds;
}

void Activity::DeleteExpireDetailActivityList(const JsonNode& ids) {
    // Only the details go; the ids stay in m_openIds until the next red point reply replaces that
    // list.
    for (const int id : ReadIds(ids)) m_records.details.erase(id);
}

}  // namespace game
