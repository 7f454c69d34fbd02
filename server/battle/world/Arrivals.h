#pragma once

#include "server/battle/world/World.h"

/// How units come into the world.
namespace server::battle {

/// The skin of the guards: the tank's own look.
inline constexpr int kNoSkin = -1;

/// Gives a player a tank at its level, whole and with nothing cooling down.
void Equip(const World& world, Unit& unit, int tank, Loadout loadout);
/// For a player who enters the battle or comes back: its passive buffs, and a moment of safety.
void Protect(World& world, Unit& unit);
/// Brings a destroyed player back in the same tank.
void Revive(World& world, Unit& unit, Vec position);

Unit& AddGuard(World& world, const GuardKind& kind, int level, Vec position, int group = kWild);

/// The first of `spawns` that nothing is on, or else a free place around one of them.
Vec FreePlace(World& world, const std::vector<Vec>& spawns, float radius);
/// Those meant for that kind. A map without any lends others.
std::vector<Vec> SpawnsFor(const World& world, const GuardKind& kind);

}  // namespace server::battle
