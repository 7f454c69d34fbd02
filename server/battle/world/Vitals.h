#pragma once

#include "server/battle/world/World.h"

/// Hit points, energy and experience outside of hits.
namespace server::battle {

void Heal(World& world, Unit& unit, int amount, eHpRecoverType cause);
void Burn(World& world, Unit& unit, int amount, ObjectId source);
void AddEnergy(World& world, Unit& unit, float amount);
/// One step of what a living player regains with time.
void Recover(World& world, Unit& unit);
/// Experience raises the level, and with it the stage, where the mode allows that.
void Award(World& world, Unit& unit, int exp, int score);
/// With the body that its tank has there.
void SetLevel(const World& world, Unit& unit, int level);

}  // namespace server::battle
