#pragma once

#include "server/battle/world/World.h"

class oCLIENT_CAST_SKILL_REQ;

/// Targets and skills.
namespace server::battle {

/// 0, or anything that it cannot target, is none.
void SetTarget(World& world, Unit& unit, ObjectId targetId);
/// Lets go of a target that is gone, hidden or far away.
void CheckTarget(World& world, Unit& unit);

/// Whether nothing about the caster stands in the way.
bool CanCast(const World& world, const Unit& caster, const Skill& cast);
/// For a skill that `CanCast`, with a target in reach if it needs one.
void Cast(World& world, Unit& caster, const Skill& cast, Aim aim);
/// Casts what a game asks for, or tells it why not.
void OnCastRequest(World& world, Unit& caster, const oCLIENT_CAST_SKILL_REQ& request);

}  // namespace server::battle
