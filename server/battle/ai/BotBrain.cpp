#include <limits>

#include "server/battle/ai/Brain.h"

namespace server::battle {
namespace {

constexpr float kSight = 850;
constexpr float kPickUpSight = 600;
/// A pick-up this near is worth a detour in the middle of a fight.
constexpr float kDetour = 220;
constexpr float kHurt = 0.45F;
constexpr float kNearlyWhole = 0.85F;
/// How much longer than its gun's cooldown it takes between shots.
constexpr float kSlowTrigger = 1.6F;
constexpr int kCirclingMs = 1400;
constexpr int kMaxBotsOnOneHuman = 2;

/// In only one spell of so many does it go after ordinary guards, or out of its way for crystals: it leaves some.
constexpr int kSpellMs = 6000;
constexpr int kSpellsPerHarvest = 3;

constexpr int kPatrolMs = 9000;
constexpr float kPatrolReached = 250;
/// How often a patrol leads to where a human is, so that the battle is where it can be seen.
constexpr float kTowardsHuman = 0.35F;

/// What it chooses is the nearest after distances are multiplied by these.
constexpr float kPresentTargetWeight = 0.6F;
constexpr float kGuardWeight = 1.5F;
constexpr float kBossWeight = 0.25F;

bool IsHarvesting(const World& world, const Unit& self) {
    return ((world.now - world.startedAt) / kSpellMs + self.id) % kSpellsPerHarvest == 0;
}

bool IsOutnumberedHuman(const World& world, const Unit& self, const Unit& other) {
    const auto isOnIt = [&](const Unit* bot) { return bot != &self && bot->targetId == other.id; };
    return other.isHuman && std::ranges::count_if(world.players, isOnIt) >= kMaxBotsOnOneHuman;
}

const Unit* ChooseEnemy(const World& world, const Unit& self) {
    const Unit* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const Unit& other : world.units) {
        const bool isBoss = other.Type() == elite_boss;
        float cost = Distance(self.position, other.position);
        if (cost > kSight && !isBoss) continue;
        if (other.Type() == monster && other.id != self.targetId && other.targetId != self.id &&
            !IsHarvesting(world, self))
            continue;
        if (other.guard) cost *= isBoss ? kBossWeight : kGuardWeight;
        if (other.id == self.targetId) cost *= kPresentTargetWeight;
        if (cost >= bestCost || !self.CanTarget(other) || other.Has(invulnerable) ||
            IsOutnumberedHuman(world, self, other))
            continue;
        best = &other;
        bestCost = cost;
    }
    return best;
}

/// How far it would drive for that pick-up.
float WorthOf(const PickUpKind& kind, const Unit& self, bool hasTime) {
    if (kind.heal > 0 && self.HpShare() < kHurt) return kSight;
    if (kind.heal > 0 && self.HpShare() > kNearlyWhole) return 0;
    return hasTime ? kPickUpSight : kDetour;
}

const PickUp* ChoosePickUp(const World& world, const Unit& self, const Unit* enemy) {
    const bool hasTime = !enemy && IsHarvesting(world, self);
    const PickUp* best = nullptr;
    float bestDistance = kSight;
    for (const PickUp& pickUp : world.pickUps) {
        const float distance = Distance(self.position, pickUp.position);
        if (distance >= bestDistance || distance >= WorthOf(*pickUp.kind, self, hasTime)) continue;
        best = &pickUp;
        bestDistance = distance;
    }
    return best;
}

Vec ChoosePatrol(World& world, const Unit& self) {
    std::vector<Vec> humans;
    std::vector<Vec> places;
    for (const Unit& other : world.units) {
        if (other.isHuman && other.IsAlive()) humans.push_back(other.position);
        if (self.CanTarget(other)) places.push_back(other.position);
    }
    if (!humans.empty() && world.chance.Happens(kTowardsHuman)) return world.chance.OneOf(humans);
    return world.chance.OneOf(places.empty() ? world.terrain.Spawns("player") : places);
}

class BotBrain : public Brain {
public:
    void Think(World& world, Unit& self) override {
        const Unit* const enemy = ChooseEnemy(world, self);
        Target(world, self, enemy);
        if (const PickUp* const pickUp = ChoosePickUp(world, self, enemy))
            m_navigator.DriveTo(world, self, pickUp->position);
        else if (enemy)
            Engage(world, self, *enemy, kCirclingMs);
        else
            Patrol(world, self);

        const float cooldown =
            static_cast<float>(self.body->attack->cooldownMs) / (1 + std::max(self.Rate(attack_speed), 0.F));
        if (enemy) Shoot(world, self, *enemy, static_cast<int>(cooldown * kSlowTrigger));
    }

private:
    void Patrol(World& world, Unit& self) {
        if (world.now >= m_patrolEndsAt || Distance(self.position, m_patrolGoal) < kPatrolReached) {
            m_patrolGoal = ChoosePatrol(world, self);
            m_patrolEndsAt = world.now + kPatrolMs;
        }
        m_navigator.DriveTo(world, self, m_patrolGoal);
    }

    Vec m_patrolGoal;
    Time m_patrolEndsAt = 0;
};

}  // namespace

std::unique_ptr<Brain> MakeBotBrain() {
    return std::make_unique<BotBrain>();
}

}  // namespace server::battle
