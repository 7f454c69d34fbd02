/*
 * Keeps guards and pick-ups at the numbers that the rules ask for. Refresher::Step decides when a
 * rule is due, Refresh whether it concerns pick-ups or guards and for which group, and PlaceFor
 * where each new one goes. What is already there is counted first, so a run adds just the
 * shortfall and may add nothing. The world needs at least one player, whose position serves as
 * centre and as last resort.
 */
#include "server/battle/world/Refresher.h"

#include "server/battle/world/Arrivals.h"
#include "server/battle/world/PickUps.h"

namespace server::battle {
namespace {

/// Enough for any player's tank to get at it.
constexpr float kPickUpRoom = 60;
constexpr int kTeams[] = {1, 2};
constexpr int kRingStep = 30;

/// The places at that distance which the first player can drive straight to, those ahead first.
std::vector<Vec> RingAroundPlayer(const World& world, float distance, float radius) {
    // With heading 90 it tries 90, then 120 and 60, then 150 and 30, and so on round to the back.
    const Unit& centre = *world.players.front();
    std::vector<Vec> ring;
    for (int aside = 0; aside <= kHalfTurn; aside += kRingStep) {
        for (const int angle : {centre.heading + aside, centre.heading - aside}) {
            const Vec place = centre.position + Direction(angle) * distance;
            if (world.terrain.HasRoom(place, radius) &&
                world.terrain.CanDrive(centre.position, place, centre.body->radius))
                ring.push_back(place);
        }
    }
    return ring;
}

// The first source that applies wins: a fixed cell, a ring at a distance, the team's tower spawns,
// or else shuffled spawns.
Vec PlaceFor(World& world, const RefreshRule& rule, int group) {
    const float radius = rule.guard ? rule.guard->body->radius : kPickUpRoom;
    std::vector<Vec> spawns;
    if (rule.cell)
        spawns = {world.terrain.CentreOf(*rule.cell)};
    else if (rule.distance > 0)
        spawns = RingAroundPlayer(world, rule.distance, radius);
    else if (group != kWild)
        spawns = world.terrain.Spawns("tower", group);
    else
        spawns = world.chance.Shuffled(rule.guard ? SpawnsFor(world, *rule.guard) : world.terrain.Spawns("prop"));
    // Reached when the ring has no open place or the map no such spawn; FreePlace thus always gets
    // a candidate.
    if (spawns.empty()) spawns = {world.players.front()->position};
    return FreePlace(world, spawns, radius);
}

void RefreshGuards(World& world, const RefreshRule& rule, int group) {
    const auto counts = [&](const Unit& unit) {
        return unit.guard == rule.guard && unit.group == group && unit.IsAlive();
    };
    // Each place is chosen after the guard before it was added. With a count of 3 and one alive,
    // two are added; the dead do not count.
    for (auto present = std::ranges::count_if(world.units, counts); present < rule.count; ++present)
        AddGuard(world, *rule.guard, rule.guard->level, PlaceFor(world, rule, group), group);
}

void RefreshPickUps(World& world, const RefreshRule& rule) {
    // One that was asked for in a certain place must appear there, however many lie elsewhere.
    const bool isPlaced = rule.cell || rule.distance > 0;
    const auto counts = [&](const PickUp& pickUp) {
        return pickUp.kind == rule.pickUp && (!isPlaced || pickUp.rule == &rule);
    };
    for (auto present = std::ranges::count_if(world.pickUps, counts); present < rule.count; ++present)
        PlacePickUp(world, *rule.pickUp, PlaceFor(world, rule, kWild)).rule = &rule;
}

}  // namespace

void Refresh(World& world, const RefreshRule& rule) {
    if (rule.pickUp) return RefreshPickUps(world, rule);
    if (!rule.perTeam) return RefreshGuards(world, rule, kWild);
    for (const int group : kTeams) RefreshGuards(world, rule, group);
}

void Refresher::Step(World& world) {
    for (Schedule& schedule : m_schedules) {
        if (schedule.runsLeft == 0 || world.now < schedule.dueAt) continue;
        Refresh(world, *schedule.rule);
        // Counted from now and not from the time it was due: a rule due at 1000 with interval 500
        // that runs at 1030 is next due at 1530.
        schedule.dueAt = world.now + schedule.rule->intervalMs;
        // A negative number is never counted down, so such a rule runs without end; at 0 the rule
        // is spent.
        if (schedule.runsLeft > 0) --schedule.runsLeft;
    }
}

}  // namespace server::battle
