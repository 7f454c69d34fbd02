#pragma once

#include "server/battle/world/World.h"

namespace server::battle {

void AddBuffs(World& world, Unit& unit, const BuffKinds& kinds, ObjectId source);
/// Lets them heal and burn, and ends those whose time is up.
void RunBuffs(World& world, Unit& unit);
void EndBuffs(World& world, Unit& unit);
/// Gives a tank the buffs of its passive skills.
void AddPassiveBuffs(World& world, Unit& unit);

/// Takes what it can of a loss from the shield, and answers the rest. A shield that is used up ends with the step.
int Absorb(Unit& unit, int loss);
/// The game forgets a shield whenever hit points change outside a hit.
void RepeatShield(const World& world, const Unit& unit);

}  // namespace server::battle
