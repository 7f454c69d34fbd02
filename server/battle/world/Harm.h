#pragma once

#include "server/battle/world/World.h"

/// Damage and death.
namespace server::battle {

/// What a bullet does in one place.
struct Impact {
    Vec position = {};
    std::vector<Unit*> victims = {};
    std::vector<int> brokenCells = {};
    bool endsBullet = true;
};

/// Announces the impact with its damage, and after it the buffs and deaths that follow.
void Strike(World& world, const Bullet& bullet, const Impact& impact);

/// Takes a loss from the shield and then the hit points. The caller announces it, and then destroys a unit left with
/// none.
void Wound(World& world, Unit& victim, int loss, ObjectId attackerId);
/// Announces the death and rewards those who caused it.
void Destroy(World& world, Unit& victim, ObjectId killerId);

}  // namespace server::battle
