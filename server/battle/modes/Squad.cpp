/*
 * Keeps a limited number of guards on the field, sending them in the order they were enlisted.
 * Each call first forgets the units that the world no longer finds and then fills the gaps, so it
 * has to be repeated during the battle.
 */
#include "server/battle/modes/Squad.h"

#include "server/battle/world/Arrivals.h"

namespace server::battle {
namespace {

/// Just out of an enemy's sight.
constexpr float kSafeDistance = 800;

}  // namespace

void Squad::Reinforce(World& world) {
    std::erase_if(m_onField, [&](ObjectId id) { return world.Find(id) == nullptr; });
    // There must be a player in the world before the first call.
    const Vec centre = world.players.front()->position;
    for (; !m_waiting.empty() && std::ssize(m_onField) < m_atOnce; m_waiting.pop_front()) {
        const GuardKind& kind = *m_waiting.front();
        std::vector<Vec> spawns = SpawnsFor(world, kind);
        // Places at 800 or more come first, the nearest to 800 leading: distances of 700, 1200 and
        // 900 are tried as 900, 1200, 700.
        std::ranges::stable_sort(spawns, {}, [&](Vec place) {
            const float distance = Distance(place, centre);
            return std::pair(distance < kSafeDistance, std::abs(distance - kSafeDistance));
        });
        m_onField.push_back(AddGuard(world, kind, m_level, FreePlace(world, spawns, kind.body->radius)).id);
    }
}

}  // namespace server::battle
