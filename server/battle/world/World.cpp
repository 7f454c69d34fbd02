/*
 * Sets up a battle and moves it on in fixed steps. Units act first, then shots fly, then the
 * surviving players recover and collect, so a player killed in a step regains nothing in it.
 */
#include "server/battle/world/World.h"

#include "server/battle/world/Buffs.h"
#include "server/battle/world/Bullets.h"
#include "server/battle/world/Casting.h"
#include "server/battle/world/Movement.h"
#include "server/battle/world/PickUps.h"
#include "server/battle/world/Vitals.h"

namespace server::battle {
namespace {

/// Above the ids of accounts, and below those of battles.
constexpr ObjectId kFirstObjectId = 1'000'000'000;

}  // namespace

World::World(ObjectId battleId, const Catalog& tables, int map, unsigned seed, Time start)
    : id(battleId),
      catalog(tables),
      terrain(tables.mapFiles[map]),
      chance(seed),
      startedAt(start),
      now(start),
      lastId(kFirstObjectId) {}

void World::Step() {
    // The clock goes first, so that all laws of a step see the same time.
    now += kStepMs;
    for (Unit& unit : units) {
        if (unit.isMoving) Drive(*this, unit);
        if (!unit.buffs.empty()) RunBuffs(*this, unit);
        if (unit.targetId != 0) CheckTarget(*this, unit);
    }
    FireDueVolleys(*this);
    FlyBullets(*this);
    for (Unit* const unit : players) {
        if (!unit->IsAlive()) continue;
        Recover(*this, *unit);
        TakePickUps(*this, *unit);
    }
    // Waits until the loops are done. A list leaves the other units where they are, so the
    // pointers in `players` stay good.
    units.remove_if([](const Unit& unit) { return unit.guard && !unit.IsAlive(); });
}

// Ids can outlive a guard, so expect null.
Unit* World::Find(ObjectId unitId) {
    for (Unit& unit : units)
        if (unit.id == unitId) return &unit;
    return nullptr;
}

}  // namespace server::battle
