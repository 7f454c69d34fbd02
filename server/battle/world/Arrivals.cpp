/*
 * Brings units into the world and finds places for them. Equip only fills in the unit's own
 * fields, while Revive, Protect and AddGuard also tell the connected games. A new or changed
 * player is equipped, then placed, then protected, in that order. FreePlace works through the
 * spawns in the order given, so callers sort them by preference first.
 */
#include "server/battle/world/Arrivals.h"

#include "server/battle/world/Buffs.h"
#include "server/battle/world/Messages.h"
#include "server/battle/world/Movement.h"
#include "server/battle/world/Vitals.h"

namespace server::battle {
namespace {

constexpr int kJustArrivedBuff = 13;
constexpr float kElbowRoom = 130;
constexpr int kAroundSpawn = 420;
constexpr int kPlacingTries = 40;

// Measures from centre to centre and takes no account of size. Destroyed units count too, for as
// long as they are in the list.
bool IsTaken(const World& world, Vec place) {
    const auto isNear = [&](const auto& thing) { return Distance(thing.position, place) < kElbowRoom; };
    return std::ranges::any_of(world.units, isNear) || std::ranges::any_of(world.pickUps, isNear);
}

const char* SpawnTypeOf(ePlayerType type) {
    switch (type) {
        case elite: return "elite";
        case elite_boss: return "boss";
        case enemy_tank: return "enemy";
        case tower: return "tower";
        default: return "guard";
    }
}

}  // namespace

void Equip(const World& world, Unit& unit, int tank, Loadout loadout) {
    unit.choice = {tank, loadout.skin};
    unit.bonuses = std::move(loadout.bonuses);
    unit.skills = world.catalog.skillsOfTanks[tank];
    SetLevel(world, unit, unit.level);
    // Health is filled last, when tank, bonuses and level are all set, so that it matches the new
    // maximum.
    unit.hp = unit.MaxHp();
    unit.energy = kFullEnergy;
    unit.readyAt.clear();
}

void Protect(World& world, Unit& unit) {
    AddPassiveBuffs(world, unit);
    AddBuffs(world, unit, {&world.catalog.buffs[kJustArrivedBuff]}, unit.id);
}

void Revive(World& world, Unit& unit, Vec position) {
    // The level table may send a unit back at another level. Experience is cleared only in that
    // case.
    if (const int level = world.catalog.levels[unit.level].reviveLevel; level != unit.level) {
        SetLevel(world, unit, level);
        unit.exp = 0;
    }
    // Health returns before Protect is called, because AddBuffs passes over a unit that is not
    // alive.
    unit.hp = unit.MaxHp();
    Relocate(unit, position);
    AnnounceAttributes(world, unit);

    oSERVER_RELIVE_PUSH push;
    push.set_relive_player(unit.id);
    Write(*push.mutable_position(), position);
    world.audience.TellAll(SERVER_RELIVE_PUSH, push);
    AddEnergy(world, unit, kFullEnergy);
    Protect(world, unit);
}

Unit& AddGuard(World& world, const GuardKind& kind, int level, Vec position, int group) {
    Unit unit{.id = world.NewId(),
              .group = group,
              .guard = &kind,
              .profile = {.name = kind.name},
              .choice = {kind.body->id, kNoSkin},
              .skills = kind.skills,
              .position = position};
    if (kind.drives) unit.heading = world.chance.Between(0, kFullTurn - 1);
    SetLevel(world, unit, level);
    unit.hp = unit.MaxHp();

    oSERVER_MONSTER_PUSH push;
    // Written while the unit is still whole, since the last line moves it into the world. Callers
    // get the stored unit, not this local one.
    Write(*push.mutable_monster(), unit, world);
    world.audience.TellAll(SERVER_MONSTER_PUSH, push);
    return world.units.emplace_back(std::move(unit));
}

// Needs at least one spawn. If all are taken, it makes up to 40 random tries around them, and if
// those fail too it gives the first spawn, taken or not.
Vec FreePlace(World& world, const std::vector<Vec>& spawns, float radius) {
    for (const Vec spawn : spawns)
        if (!IsTaken(world, spawn)) return spawn;
    for (int tries = 0; tries < kPlacingTries; ++tries) {
        const Vec spawn = world.chance.OneOf(spawns);
        const Vec place = spawn + Vec{static_cast<float>(world.chance.Spread(kAroundSpawn)),
                                      static_cast<float>(world.chance.Spread(kAroundSpawn))};
        // The way from the spawn must be open as well, or a unit could land in a spot with room
        // that is cut off by obstacles.
        if (world.terrain.HasRoom(place, radius) && world.terrain.CanDrive(spawn, place, 0) && !IsTaken(world, place))
            return place;
    }
    return spawns.front();
}

std::vector<Vec> SpawnsFor(const World& world, const GuardKind& kind) {
    // Tries the kind's own type, then the enemies' places, then the guards'. For a tower that
    // means tower, enemy, guard and at last the players' spawns.
    for (const char* const type : {SpawnTypeOf(kind.type), "enemy", "guard"})
        if (std::vector<Vec> spawns = world.terrain.Spawns(type); !spawns.empty()) return spawns;
    return world.terrain.Spawns("player");
}

}  // namespace server::battle
