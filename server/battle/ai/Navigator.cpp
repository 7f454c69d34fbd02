/*
 * Finds ways around walls and turns them into headings. `DriveTo` halts at the goal, tries a
 * random course when the unit is stuck, or else steers for the point that `NextPoint` gives. That
 * is the goal itself when it is near and the way is free, and otherwise a point on a route that is
 * kept between calls and searched anew from time to time.
 */
#include "server/battle/ai/Navigator.h"

#include "server/battle/world/Movement.h"

namespace server::battle {
namespace {

constexpr int kRouteLifeMs = 1200;
constexpr float kArrived = 45;
constexpr float kStraightAtMost = 700;
constexpr size_t kLookAheadPoints = 4;
constexpr float kRoomAhead = 110;
/// Smaller changes of course are not worth a message.
constexpr int kSmallTurn = 6;

/// A search over the corners of cells. A tank is about as wide as a cell, so it fits wherever four free cells meet.
class CornerSearch {
public:
    // One entry for each cell, which tells both whether a corner was seen and from where it was
    // reached.
    explicit CornerSearch(const Terrain& terrain)
        : m_terrain(terrain), m_cameFrom(static_cast<size_t>(terrain.Columns()) * terrain.Rows(), kUnseen) {}

    std::vector<Vec> Run(Vec from, Vec to) {
        Begin(from);
        if (m_queue.empty()) return {};
        const int columns = m_terrain.Columns();
        int best = m_queue.front();
        float bestDistance = Distance(PositionOf(best), to);
        // Goes breadth first, by index because `Visit` appends to the queue meanwhile. It ends
        // once a corner lies within one cell size of the goal. If the queue runs out before that,
        // `best` is the reachable corner nearest to the goal, and the route leads there.
        for (size_t next = 0; next < m_queue.size() && bestDistance > m_terrain.CellSize(); ++next) {
            const int corner = m_queue[next];
            if (const float distance = Distance(PositionOf(corner), to); distance < bestDistance) {
                best = corner;
                bestDistance = distance;
            }
            for (const int step : {1, -1, columns, -columns}) Visit(corner + step, corner);
        }

        std::vector<Vec> route;
        // Follows the links from the end to the start, so the route is backwards: its last element
        // is the first point to drive to.
        for (int corner = best; corner != kStart; corner = m_cameFrom[corner]) route.push_back(PositionOf(corner));
        return route;
    }

private:
    static constexpr int kUnseen = -1;
    static constexpr int kStart = -2;

    /// A corner has the number of the cell that lies to its lower right.
    Vec PositionOf(int corner) const {
        // The vertical axis points up. With cells of 40 and a centre at (100, 100), the corner is
        // at (80, 120).
        const float half = m_terrain.CellSize() / 2;
        return m_terrain.CentreOf({corner % m_terrain.Columns(), corner / m_terrain.Columns()}) + Vec{-half, half};
    }

    void Begin(Vec from) {
        const float size = m_terrain.CellSize();
        // These are the four corners of the cell that holds `from`. Its own number stands for the
        // upper left one, and the cells to the right, below and diagonally below give the others.
        for (const Vec offset : {Vec{0, 0}, Vec{size, 0}, Vec{0, -size}, Vec{size, -size}})
            Visit(m_terrain.IndexAt(from + offset), kStart);
    }

    void Visit(int corner, int cameFrom) {
        if (!m_terrain.IsOpenCorner(corner) || m_cameFrom[corner] != kUnseen) return;
        // Marked when it is queued, not when its turn comes, so that no corner enters the queue
        // twice.
        m_cameFrom[corner] = cameFrom;
        m_queue.push_back(corner);
    }

    const Terrain& m_terrain;
    std::vector<int> m_cameFrom;
    std::vector<int> m_queue;
};

}  // namespace

std::vector<Vec> FindRoute(const Terrain& terrain, Vec from, Vec to) {
    return CornerSearch(terrain).Run(from, to);
}

bool Navigator::TryHeading(World& world, Unit& unit, int heading) {
    if (!world.terrain.CanDrive(unit.position, unit.position + Direction(heading) * kRoomAhead, unit.body->radius))
        return false;
    // A turn too small to steer for still counts as success: a unit that moves at 90 and is asked
    // for 94 keeps its course.
    if (!unit.isMoving || std::abs(TurnBetween(unit.heading, Normalized(heading))) > kSmallTurn)
        Steer(world, unit, heading);
    return true;
}

void Navigator::DriveTo(World& world, Unit& unit, Vec goal) {
    if (Distance(unit.position, goal) < kArrived) return Halt(world, unit);
    // Stuck means exactly where it was at the last call. The exchange stores the new position in
    // either case, ready for the next comparison.
    const bool isStuck = std::exchange(m_lastPosition, unit.position) == unit.position;
    if (isStuck && TryHeading(world, unit, world.chance.Between(0, kFullTurn - 1))) return;

    const int heading = Bearing(unit.position, NextPoint(world, unit, goal));
    // Steers for the point even without room ahead. If the unit then gets nowhere, the test above
    // notices it at the next call.
    if (!TryHeading(world, unit, heading)) Steer(world, unit, heading);
}

Vec Navigator::NextPoint(const World& world, const Unit& unit, Vec goal) {
    const auto isStraightAhead = [&](Vec point) {
        return world.terrain.CanDrive(unit.position, point, unit.body->radius);
    };
    if (Distance(unit.position, goal) < kStraightAtMost && isStraightAhead(goal)) return goal;

    // Limits the costly search to one in 1200 ms; between searches the route is only shortened.
    if (world.now - m_plannedAt >= kRouteLifeMs) {
        m_route = FindRoute(world.terrain, unit.position, goal);
        m_plannedAt = world.now;
    }
    // Skips to the furthest of the next four points that can be reached in a straight line. In a
    // route of six, index 2 is tried first; if the way is free, three points remain and that one
    // is the last. The nearest point is not tested, as it is what remains anyway.
    for (size_t ahead = std::min(kLookAheadPoints, m_route.size()); ahead > 1; --ahead) {
        if (!isStraightAhead(m_route[m_route.size() - ahead])) continue;
        m_route.resize(m_route.size() - ahead + 1);
        break;
    }
    if (!m_route.empty() && Distance(unit.position, m_route.back()) < kArrived) m_route.pop_back();
    // With the route used up or none found, it heads straight for the goal.
    return m_route.empty() ? goal : m_route.back();
}

}  // namespace server::battle
