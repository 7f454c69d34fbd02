/*
 * Holds what bots and guards have in common in a fight: closing in, circling, casting and taking
 * aim at a new target. `Brains::Step` makes a brain when a unit's first turn to think comes, and
 * keeps it from then on. The timers are points in world time that outlast a thought, so `Target`
 * has to run before `Shoot` if a new target is to delay the shot.
 */
#include "server/battle/ai/Brain.h"

#include "server/battle/world/Casting.h"
#include "server/battle/world/Movement.h"

namespace server::battle {
namespace {

constexpr int kStepsPerThought = 10;
constexpr int kReactionMs = 500;
constexpr int kBetweenSkillsMs = 2500;
/// It never leads a target either, so whoever keeps moving is hard to hit.
constexpr int kAimError = 6;

/// The shares of its attack range between which it likes to stay.
constexpr float kNearest = 0.5F;
constexpr float kFurthest = 0.85F;
constexpr int kBackingAngle = 135;

bool IgnoresWalls(const Skill& cast) {
    return cast.type == range || cast.type == target;
}

bool IsOfUse(const Unit& self, const Skill& cast, const Unit& enemy, bool hasClearShot) {
    const float distance = Distance(self.position, enemy.position);
    // A skill that does no harm is judged by the attack range, not by its own reach.
    if (!cast.harms) return distance <= self.body->attackRange;
    return distance <= cast.reach && (hasClearShot || IgnoresWalls(cast));
}

}  // namespace

void Brain::Engage(World& world, Unit& self, const Unit& enemy, int turnEveryMs) {
    // With an attack range of 400, it closes in beyond 340, circles from 200 to 340, and backs
    // away at an angle below 200.
    const float share = Distance(self.position, enemy.position) / self.body->attackRange;
    if (share > kFurthest || !world.terrain.CanShoot(self.position, enemy.position))
        return m_navigator.DriveTo(world, self, enemy.position);

    if (world.now >= m_turnsAt) {
        m_turnsAt = world.now + turnEveryMs;
        // The sign is the side on which it circles; at 0 it stands still until the next draw.
        m_circling = world.chance.Spread(1);
    }
    const int aside = share < kNearest ? kBackingAngle : kQuarterTurn;
    const int heading = Bearing(self.position, enemy.position) + m_circling * aside;
    if (m_circling != 0 && Navigator::TryHeading(world, self, heading)) return;
    // There is no room on that side, so it stops and tries the other one at its next thought.
    m_circling = -m_circling;
    Halt(world, self);
}

void Brain::Shoot(World& world, Unit& self, const Unit& enemy, int attackEveryMs) {
    // This wait holds back skills as well as plain shots.
    if (world.now < m_attacksAt) return;
    const bool hasClearShot = world.terrain.CanShoot(self.position, enemy.position);
    const auto tryCast = [&](const Skill* cast) {
        if (!CanCast(world, self, *cast) || !IsOfUse(self, *cast, enemy, hasClearShot)) return false;
        Cast(world, self, *cast,
             {Bearing(self.position, enemy.position) + world.chance.Spread(kAimError), enemy.id, enemy.position});
        return true;
    };

    const bool isWorthSkills = enemy.Type() != monster;
    // Tries the skills in random order and stops at the first that is cast. If none is, the plain
    // attack gets its chance in the same thought.
    if (isWorthSkills && world.now >= m_castsAt && std::ranges::any_of(world.chance.Shuffled(self.skills), tryCast))
        m_castsAt = world.now + kBetweenSkillsMs;
    else if (Distance(self.position, enemy.position) <= self.body->attackRange && tryCast(self.body->attack))
        m_attacksAt = world.now + attackEveryMs;
}

void Brain::Target(World& world, Unit& self, const Unit* enemy) {
    // The later time counts, so a change of target never shortens the wait after a shot.
    if (enemy && enemy->id != self.targetId) m_attacksAt = std::max(m_attacksAt, world.now + kReactionMs);
    SetTarget(world, self, enemy ? enemy->id : 0);
}

void Brains::Step(World& world) {
    ++m_steps;
    for (Unit& unit : world.units) {
        // Adding the id spreads the work over the steps: of ten units with the ids 1 to 10,
        // exactly one has its turn in each step.
        if ((unit.id + m_steps) % kStepsPerThought != 0 || unit.isHuman || !unit.IsAlive()) continue;
        std::unique_ptr<Brain>& brain = m_brains[unit.id];
        if (!brain) brain = unit.guard ? MakeGuardBrain(unit) : MakeBotBrain();
        brain->Think(world, unit);
    }
}

}  // namespace server::battle
