#pragma once

#include "server/battle/world/World.h"

namespace server::battle {

/// A way round the obstacles, as the points to pass, last first. It ends as near to `to` as a tank can get.
std::vector<Vec> FindRoute(const Terrain& terrain, Vec from, Vec to);

/// Steers one unit to places.
class Navigator {
public:
    /// To be called again and again while the unit is on its way.
    void DriveTo(World& world, Unit& unit, Vec goal);
    /// Straight along `heading`, if there is room ahead.
    static bool TryHeading(World& world, Unit& unit, int heading);

private:
    Vec NextPoint(const World& world, const Unit& unit, Vec goal);

    std::vector<Vec> m_route;
    Time m_plannedAt = 0;
    /// Where it was when it was last steered.
    Vec m_lastPosition;
};

}  // namespace server::battle
