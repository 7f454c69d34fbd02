#pragma once

#include "Proto/Game.pb.h"
#include "server/battle/world/World.h"

/// The messages, and parts of messages, that more than one law of the world writes.
namespace server::battle {

void Write(Position2D& out, Vec position);
void Write(oPropInfo& out, const PickUp& pickUp);
/// A shield is given with what is left of it.
void Write(oBuff& out, const Unit& unit, const BuffKind& buff);
/// Without what its buffs do: the game adds that when it is told of them.
void Write(oObject& out, const Unit& unit, const World& world);

oSFPID_STATE_MOVE_PUSH MovementOf(const Unit& unit, Time now);
/// Its body, level, hit points and score.
void AnnounceAttributes(const World& world, const Unit& unit);

}  // namespace server::battle
