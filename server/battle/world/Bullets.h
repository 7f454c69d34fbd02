#pragma once

#include "server/battle/world/World.h"

namespace server::battle {

void FireDueVolleys(World& world);
/// One step of every bullet in flight.
void FlyBullets(World& world);

}  // namespace server::battle
