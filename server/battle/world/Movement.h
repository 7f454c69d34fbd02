#pragma once

#include "server/battle/world/World.h"

class oCFPID_STATE_MOVE;

/// The games move every unit along its last announced heading by themselves, so only changes are sent.
namespace server::battle {

/// Sets a unit going, unless it is held.
void Steer(World& world, Unit& unit, int heading);
void Halt(World& world, Unit& unit);
/// One step of a moving unit.
void Drive(World& world, Unit& unit);

/// Puts a unit elsewhere without a word: the caller's own message says where.
void Relocate(Unit& unit, Vec position);
/// Relocates it that far, or up to the first wall.
void Dash(const World& world, Unit& unit, int angle, float distance);

/// Takes a game's word for where its tank is if it can have got there, and corrects the game if not.
void OnMoveReport(World& world, Unit& unit, const oCFPID_STATE_MOVE& report);
/// Tells a unit's own game where it is.
void Correct(World& world, Unit& unit);

}  // namespace server::battle
