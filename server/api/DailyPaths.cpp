/*
 * Runs the daily sign-in, the rookie's gifts, and the daily tasks with the liveness they add up
 * to. The handlers with a const account describe the state, while the others check it, mark the
 * claim on the account and grant the reward. Both kinds ask the same small helpers, so what is
 * shown as waiting follows the rules by which it is collected. Collected tasks feed liveness, and
 * liveness in turn opens the steps. Most progress lives in `account.today`, while the count of
 * sign-ins belongs to the season and the rookie's count to the account itself.
 */
#include <algorithm>

#include "server/accounts/Calendar.h"
#include "server/api/Shop.h"

namespace server::api {
namespace {

// A task of this type is judged by the card's end day instead of a count of deeds.
constexpr int kMonthlyCardTask = 99;
constexpr int kFullLiveness = 100;

// Signing in

const Record* NextSignInDay(const Call& call, const Account& account) {
    // Goes by the number of sign-ins, not by the date: after 4 sign-ins the next record is 5,
    // however many days were missed. Null once the table has no further record.
    return call.rules.signInDays.Find(account.season.signIns + 1);
}

Json::Value SignInState(const Call&, const Account& account) {
    return Object({{"count", Decimal(account.season.signIns)}, {"check", Decimal(account.today.signedIn)}});
}

Json::Value SignIn(const Call& call, Account& account) {
    // Looked up before the counter goes up, or the reward would be that of the day after.
    const Record* day = NextSignInDay(call, account);
    // Comes before the check for a finished month, so a player who has just signed the last day is
    // told that today is done.
    Require(!account.today.signedIn, Refusal::DoneToday);
    Require(day, Refusal::MonthSigned);
    account.today.signedIn = true;
    ++account.season.signIns;
    return Object(
        {{"count", Decimal(account.season.signIns)}, {"reward", call.Grant(account, day->RewardList("reward"))}});
}

// The rookie's gifts

const Record* NextRookieGift(const Call& call, const Account& account) {
    return call.rules.rookieGifts.Find(account.rookieGifts + 1);
}

bool HadRookieGiftToday(const Account& account) {
    // A later day counts as well. If the clock passes midnight while `account.today` still holds
    // day 100, the gift is stamped with day 101, and 101 >= 100 keeps a second one back.
    return Moment::At(account.lastRookieGiftAt).day >= account.today.day;
}

Json::Value RookieState(const Call& call, const Account& account) {
    const auto describe = [](const Record& gift) {
        return Object({{"task_id", gift.Text("task_id")}, {"desc", gift.Text("desc")}, {"icon", gift.Text("icon")}});
    };
    return Object({{"count", Decimal(account.rookieGifts)},
                   {"last_time", Decimal(account.lastRookieGiftAt)},
                   {"content", ArrayOf(call.rules.rookieGifts, describe)}});
}

Json::Value CollectRookieGift(const Call& call, Account& account) {
    const Record* gift = NextRookieGift(call, account);
    // The other way round from SignIn: after the last gift the answer is that the gifts are over,
    // even on the same day.
    Require(gift, Refusal::RookieGiftsOver);
    Require(!HadRookieGiftToday(account), Refusal::DoneToday);
    ++account.rookieGifts;
    // HadRookieGiftToday reads this stamp; without it the next gift could be had at once.
    account.lastRookieGiftAt = Moment::Now().seconds;
    const Reward reward{static_cast<Goods>(gift->Int("reward")), gift->Int("reward_id"), gift->Int("count")};
    return Object({{"count", Decimal(account.rookieGifts)}, {"reward", call.Grant(account, {reward})}});
}

// Tasks and liveness

int Progress(const Account& account, const Record& task) {
    // Yields 1 or 0, so such a task can only be due with a `param` of 1. The end day itself is not
    // covered: with an end of 130, day 129 gives 1 and day 130 gives 0.
    if (task.Int("task_type") == kMonthlyCardTask) return account.today.day < account.monthlyCardEnd;
    // Capped, so that IsDue can test for equality: 7 deeds for a `param` of 5 count as 5.
    return std::min(CountOf(account.today.deeds, static_cast<Deed>(task.Int("task_type"))), task.Int("param"));
}

bool IsDue(const Account& account, const Record& task) {
    return Progress(account, task) == task.Int("param") && !account.today.collectedTasks.contains(task.Int("task_id"));
}

// Worked out anew from the collected tasks, so there is no total to keep in step with them. Tasks
// worth 60 and 50 come to 110 and are reported as 100.
int Liveness(const Call& call, const Account& account) {
    int liveness = 0;
    for (const int task : account.today.collectedTasks) liveness += call.rules.tasks.At(task).Int("activity");
    return std::min(liveness, kFullLiveness);
}

Json::Value Tasks(const Call& call, const Account& account) {
    const auto describe = [&account](const Record& task) {
        return Object({{"task_id", task.Text("task_id")},
                       {"task_process", Progress(account, task)},
                       {"active_add", task.Int("activity")},
                       {"is_commit", account.today.collectedTasks.contains(task.Int("task_id")) ? 1 : 0}});
    };
    const Json::Value liveness = Object(
        {{"active", Liveness(call, account)}, {"active_process", ArrayOf(account.today.collectedSteps, Decimal)}});
    return Object({{"task", ArrayOf(call.rules.tasks, describe)}, {"active", liveness}});
}

Json::Value CollectTask(const Call& call, Account& account) {
    const Record& task = call.RecordOf(call.rules.tasks, "task_id");
    Require(IsDue(account, task), Refusal::TaskNotDue);
    // Makes IsDue false for this task and raises Liveness at the same time.
    account.today.collectedTasks.insert(task.Int("task_id"));
    call.rules.Grant(account, task.RewardList("reward"));
    call.rules.AddExp(account, task.Int("account_exp"));
    // Put together last, so that level, experience and balances already include the reward.
    return WithBalances(account, Object({{"task_id", task.Text("task_id")},
                                         {"add_exp", Decimal(task.Int("account_exp"))},
                                         {"level", Decimal(account.level)},
                                         {"exp", Decimal(account.exp)}}));
}

Json::Value CollectLivenessStep(const Call& call, Account& account) {
    const Record& step = call.RecordOf(call.rules.livenessSteps, "active_id");
    Require(Liveness(call, account) >= step.Int("activity"), Refusal::Liveness);
    // The insertion both tests and marks. It follows the liveness check, so a step asked for too
    // early is not marked.
    Require(account.today.collectedSteps.insert(step.Int("task_id")).second, Refusal::StepCollected);
    return Object({{"task_id", step.Text("task_id")}, {"reward", call.Grant(account, step.RewardList("reward"))}});
}

/// How much waits to be collected behind each of the lobby's three buttons.
Json::Value TipDots(const Call& call, const Account& account) {
    int waiting = 0;
    for (const Record& task : call.rules.tasks) waiting += IsDue(account, task);
    for (const Record& step : call.rules.livenessSteps) {
        // The same two conditions as in CollectLivenessStep; they must change together. Two due
        // tasks and one open step make 3.
        waiting += Liveness(call, account) >= step.Int("activity") &&
                   !account.today.collectedSteps.contains(step.Int("task_id"));
    }
    return Object({{"task", waiting},
                   {"sign", NextSignInDay(call, account) && !account.today.signedIn ? 1 : 0},
                   {"rookie_sign", NextRookieGift(call, account) && !HadRookieGiftToday(account) ? 1 : 0}});
}

}  // namespace

Paths DailyPaths() {
    return {{"sign/getsigninfo", SignInState},
            {"sign/player_sign", SignIn},
            {"sign/get_rookie_sign", RookieState},
            {"sign/rookie_sign", CollectRookieGift},
            {"task/get_taskinfo", Tasks},
            {"task/complete_task", CollectTask},
            {"task/complete_active", CollectLivenessStep},
            {"res/get_point", TipDots}};
}

}  // namespace server::api
