/*
 * Turns pairs of touches on the current map into a path search and draws the result. The first
 * touch is kept in m_start as a grid cell; the second becomes the goal, and a picture is put on
 * the centre of each cell of the path. The search time is printed in milliseconds.
 */
#include "Module/Map/AStar.h"

#include <cstdio>
#include <utility>

#include "Module/Common/MapEffects.h"
#include "Module/Interface/IMap.h"
#include "Public/BlockAllocator.h"
#include "engine/base/Clock.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using Cell = tlib::TAStar::Vec2;

std::vector<Cell> FindPath(Cell start, Cell goal, engine::TileMap* map) {
    // The search works in cells but CheckIfBlock takes map points, so each cell is judged by its
    // centre.
    const auto isFree = [map](const Cell& cell) {
        return !g_map->CheckIfBlock(g_map->GetPixelX(cell.x, map), g_map->GetPixelY(cell.y, map), map);
    };
    tlib::BlockAllocator allocator;
    return tlib::TAStar(&allocator)
        .find({.height = static_cast<std::uint16_t>(map->rows()),
               .width = static_cast<std::uint16_t>(map->columns()),
               .start = start,
               .end = goal,
               .can_pass = isFree});
}

}  // namespace

void AStar::on_screen_touch(tcore::ICore*, const engine::Vec2& location) {
    engine::TileMap* map = CurrentMap();
    if (!map) return;
    const engine::Vec2 spot = map->toLocal(location);
    const Cell touched{static_cast<std::uint16_t>(g_map->GetGridX(spot.x, map)),
                       static_cast<std::uint16_t>(g_map->GetGridY(spot.y, map))};
    if (!m_start) {
        m_start = touched;
        return;
    }

    const long long began = engine::wallClockMs();
    // The exchange empties m_start, so the next touch marks a new start even when no path was
    // found.
    const std::vector<Cell> path = FindPath(*std::exchange(m_start, std::nullopt), touched, map);
    std::printf("%lld\n", engine::wallClockMs() - began);

    for (const Cell& cell : path) {
        const engine::Vec2 centre{g_map->GetPixelX(cell.x, map), g_map->GetPixelY(cell.y, map)};
        ShowOnMap(engine::Sprite::load("point.png"), centre, kWheelPrintZ);
    }
}

}  // namespace game
