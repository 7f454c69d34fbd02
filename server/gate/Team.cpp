/*
 * Answers questions about one team's members, decides when its battle is due, and turns the team
 * into the order for that battle.
 */
#include "server/gate/Team.h"

#include <algorithm>

namespace server {

// The pointer leads into the members vector, so adding or removing a member may invalidate it.
Team::Member* Team::Find(AccountId account) {
    const auto found = std::ranges::find(members, account, &Member::Id);
    return found == members.end() ? nullptr : &*found;
}

std::vector<AccountId> Team::Ids() const {
    std::vector<AccountId> ids;
    for (const Member& member : members) ids.push_back(member.Id());
    return ids;
}

bool Team::IsDue(std::int64_t nowMs) const {
    if (stage != Stage::Choosing) return false;
    // The deadline itself counts as due. Without one, only the readiness of all members starts the
    // battle.
    return std::ranges::all_of(members, &Member::IsReady) || (deadlineMs && nowMs >= *deadlineMs);
}

Match Team::AsMatch() const {
    Match order{.mode = mode, .levelId = levelId};
    // The binding follows the order in which Member declares its fields: info, then isBot.
    for (const auto& [info, isBot] : members) {
        order.members.push_back({.account = info.player_id(),
                                 .tankId = info.tank_id(),
                                 .skinId = info.skin_id(),
                                 .planId = info.plan_id(),
                                 .bot = isBot});
    }
    return order;
}

}  // namespace server
