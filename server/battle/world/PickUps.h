#pragma once

#include "server/battle/world/World.h"

namespace server::battle {

PickUp& PlacePickUp(World& world, const PickUpKind& kind, Vec position);
/// Gives a player the ones that its body has come close to.
void TakePickUps(World& world, Unit& unit);

}  // namespace server::battle
