/*
 * Counts the visits to a player's shared link, gives a point for each one accepted, and changes
 * points into gold. VisitLink is the only handler without an account of its own: the visitor is a
 * stranger, so the request names the player who shared.
 */
#include <utility>

#include "server/api/Call.h"

namespace server::api {
namespace {

// The game shows both numbers without asking.
constexpr int kVisitsPerDay = 20;
constexpr int kGoldPerPoint = 25;

Json::Value ShareState(const Call&, const Account& account) {
    return Object(
        {{"code", account.shareCode},
         {"share_res", Object({{"day_times", account.today.linkVisits}, {"total_times", account.sharePoints}})}});
}

/// Somebody has opened the link that a player shared.
Json::Value VisitLink(const Call& call) {
    const bool found = call.accounts.Update(call.Id("account").value_or(0), [&call](Account& account) {
        // Without the first test, an empty code would match an account that has none.
        Require(!account.shareCode.empty() && account.shareCode == call.Text("code"), Refusal::NoSuchPlayer);
        // Raised before it is compared, so visit 20 still counts and visit 21 is refused.
        Require(++account.today.linkVisits <= kVisitsPerDay, Refusal::DoneToday);
        ++account.sharePoints;
        account.Did(Deed::Share);
    });
    Require(found, Refusal::NoSuchPlayer);
    return "Thank you! Your friend has earned a share point.";
}

Json::Value ConvertPoints(const Call& call, Account& account) {
    Require(account.sharePoints > 0, Refusal::NoSharePoints);
    // Reads and clears the points in one step: 3 points become 75 gold and leave 0.
    const int gold = std::exchange(account.sharePoints, 0) * kGoldPerPoint;
    call.rules.Grant(account, {{Goods::Gold, 0, gold}});
    return gold;
}

Json::Value CountShare(const Call&, Account& account) {
    // The same deed that VisitLink records, but without a share point.
    account.Did(Deed::Share);
    return Decimal(account.deeds[Deed::Share]);
}

}  // namespace

Paths SharePaths() {
    return {{"sign/get_share_info", ShareState},
            {"sign/add_share_times", VisitLink},
            {"sign/share_times_convert", ConvertPoints},
            {"sign/activity_share", CountShare}};
}

}  // namespace server::api
