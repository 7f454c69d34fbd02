#pragma once

#include "server/battle/world/World.h"

namespace server::battle {

/// Fills the number of a rule's guards or pick-ups on the map up to its count.
void Refresh(World& world, const RefreshRule& rule);

/// Runs rules at once, and then as often as each says.
class Refresher {
public:
    void Add(const RefreshRule& rule) { m_schedules.push_back({&rule, rule.runs, 0}); }
    void Step(World& world);

private:
    struct Schedule {
        const RefreshRule* rule;
        int runsLeft;
        Time dueAt;
    };

    std::vector<Schedule> m_schedules;
};

}  // namespace server::battle
