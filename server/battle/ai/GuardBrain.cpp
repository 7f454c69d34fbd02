/*
 * Drives the guards: each fights the nearest player that its temper lets it notice, and otherwise
 * roams around its post if it can drive. A thought first chooses the enemy, then targets, drives
 * and shoots, using the means of `Brain`. The guard's kind sets its sight and the intervals at
 * which it turns and fires.
 */
#include <limits>

#include "server/battle/ai/Brain.h"
#include "server/battle/world/Movement.h"

namespace server::battle {
namespace {

using Temper = GuardKind::Temper;

constexpr float kRoamRadius = 300;
/// One that is shot at from beyond its sight looks this much further.
constexpr float kProvokedSight = 1.7F;
constexpr int kGrudgeMs = 4000;

class GuardBrain : public Brain {
public:
    // The post is where the unit stands when its brain is made. The unit must have a guard kind,
    // which has to outlive the brain.
    explicit GuardBrain(const Unit& self) : m_kind(*self.guard), m_post(self.position) {}

    void Think(World& world, Unit& self) override {
        // A harmless guard that drives goes on from here, but finds no enemy and so just roams.
        if (m_kind.temper == Temper::Harmless && !m_kind.drives) return;
        const Unit* const enemy = ChooseEnemy(world, self);
        Target(world, self, enemy);
        if (m_kind.drives) enemy ? Engage(world, self, *enemy, m_kind.moveIntervalMs) : Roam(world, self);
        if (enemy) Shoot(world, self, *enemy, m_kind.attackIntervalMs);
    }

private:
    /// How far away that player may be to be fought.
    float SightOf(const World& world, const Unit& self, const Unit& other) const {
        // `ChooseEnemy` wants a distance below the sight, so 0 rules a player out at any distance.
        if (m_kind.temper == Temper::Harmless) return 0;
        if (m_kind.temper == Temper::Hunts) return std::numeric_limits<float>::max();
        const auto hit = self.attackers.find(other.id);
        // A sight of 400 becomes 680 towards a player whose entry in `attackers` is less than 4
        // seconds old.
        if (hit != self.attackers.end() && world.now - hit->second < kGrudgeMs) return m_kind.sight * kProvokedSight;
        // A guard that does not hold a post starts no fight by itself, but it keeps its present
        // target while that is within plain sight.
        return m_kind.temper == Temper::HoldsPost || other.id == self.targetId ? m_kind.sight : 0;
    }

    const Unit* ChooseEnemy(const World& world, const Unit& self) const {
        const Unit* nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::max();
        for (const Unit* const other : world.players) {
            const float distance = Distance(self.position, other->position);
            if (distance >= nearestDistance || distance >= SightOf(world, self, *other) || !self.CanTarget(*other))
                continue;
            nearest = other;
            nearestDistance = distance;
        }
        return nearest;
    }

    void Roam(World& world, Unit& self) {
        // After a chase it first drives back, whatever the turning interval says.
        if (Distance(self.position, m_post) > kRoamRadius) return m_navigator.DriveTo(world, self, m_post);
        // Looks one body radius ahead, so that it turns before it crosses the edge.
        const bool isAtEdge = self.isMoving && Distance(self.position + Direction(self.heading) * self.body->radius,
                                                        m_post) > kRoamRadius;
        if (world.now < m_turnsAt && !isAtEdge) return;
        m_turnsAt = world.now + m_kind.moveIntervalMs;
        // New courses scatter around the bearing of the post, so they lead roughly inwards.
        const int heading = Bearing(self.position, m_post) + world.chance.Spread(kQuarterTurn / 2);
        if (!Navigator::TryHeading(world, self, heading)) Halt(world, self);
    }

    const GuardKind& m_kind;
    const Vec m_post;
    // Times the roaming only. `Engage` uses the private timer of the same name in `Brain`.
    Time m_turnsAt = 0;
};

}  // namespace

std::unique_ptr<Brain> MakeGuardBrain(const Unit& guard) {
    return std::make_unique<GuardBrain>(guard);
}

}  // namespace server::battle
