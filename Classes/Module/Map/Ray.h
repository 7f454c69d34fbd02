#pragma once

#include <vector>

#include "engine/scene/TileMap.h"

namespace game {

/// The start, and then a point for each cell that a ray passes on its way to the edge of a map of square cells: where
/// it crosses the grid or, along an axis, a cell apart. An angle outside 0 to 360 points down.
std::vector<engine::Vec2> PointsOnRay(engine::Vec2 start, int angle, const engine::TileMap& map);

}  // namespace game
