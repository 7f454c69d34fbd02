#pragma once

class oSERVER_BULLET_HIT_PUSH;
struct oBulletConfig;

namespace game {

/// The sound of a hit, its lightning and, for an attack without a bullet, its effects.
void ShowImpact(const oSERVER_BULLET_HIT_PUSH& push, const oBulletConfig& config);

/// Takes the damage from the victims, and what they reflect from the shooter, and shows the numbers.
void ApplyDamage(const oSERVER_BULLET_HIT_PUSH& push);

}  // namespace game
