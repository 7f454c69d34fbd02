/*
 * Lists the points where a ray passes through the grid of a map. PointsOnRay splits the ray into
 * two Axis views, each knowing its own grid lines and edge. A slanted ray collects its crossings
 * with both sets of lines and sorts them; a ray along an axis takes steps of one tile instead.
 */
#include "Module/Map/Ray.h"

#include <algorithm>
#include <cmath>

#include "Public/Numbers.h"

namespace game {
namespace {

using engine::Vec2;

/// The ray as one axis sees it.
struct Axis {
    float start;
    float tile;
    int cells;
    bool forward;

    // A start outside the map is held at most one cell before the first, or at the last grid line.
    int StartCell() const { return std::clamp(tools::ToInt(start / tile), -1, cells); }
    bool Reaches(float place) const { return forward ? place <= tile * static_cast<float>(cells) : place >= 0; }

    /// The places of the grid lines ahead, the nearest first.
    std::vector<float> Lines() const {
        std::vector<float> lines;
        // Going forward from 40 with tiles of 32, the start cell is 1 and the first line is 64;
        // going backward it is 32.
        for (int k = forward ? StartCell() + 1 : StartCell(); k >= 0 && k <= cells; k += forward ? 1 : -1) {
            lines.push_back(static_cast<float>(k) * tile);
        }
        return lines;
    }

    /// The same, shifted as far into their cells as the start lies in its own.
    std::vector<float> Steps() const {
        std::vector<float> steps = Lines();
        for (float& step : steps) step += start - static_cast<float>(StartCell()) * tile;
        // The shift can push the last step over the edge: with 4 cells the map ends at 128, so 136
        // is dropped.
        std::erase_if(steps, [this](float step) { return !Reaches(step); });
        return steps;
    }
};

void AddCrossings(const Axis& across, const Axis& up, int angle, std::vector<Vec2>& points) {
    // Multiples of 90 degrees never get here, so the slope can be divided by.
    const float slope = std::tan(engine::toRadians(static_cast<float>(angle)));
    for (const float x : across.Lines()) {
        const float y = up.start + (x - across.start) * slope;
        if (up.Reaches(y)) points.emplace_back(x, y);
    }
    for (const float y : up.Lines()) {
        const float x = across.start + (y - up.start) / slope;
        if (across.Reaches(x)) points.emplace_back(x, y);
    }
    // Puts the crossings of both axes in the order the ray meets them. The start is captured by
    // value because sorting moves the elements.
    std::ranges::stable_sort(points, {}, [start = points.front()](Vec2 point) { return start.distanceTo(point); });
}

}  // namespace

std::vector<Vec2> PointsOnRay(Vec2 start, int angle, const engine::TileMap& map) {
    std::vector<Vec2> points{start};
    if (!std::isfinite(start.length())) return points;
    if (angle < 0 || angle > 360) angle = 270;

    const float tile = map.tileSize().width;
    const Axis across{start.x, tile, map.columns(), angle < 90 || angle > 270};
    const Axis up{start.y, tile, map.rows(), angle < 180};
    if (angle % 180 == 0) {
        for (const float x : across.Steps()) points.emplace_back(x, start.y);
    } else if (angle % 90 == 0) {
        for (const float y : up.Steps()) points.emplace_back(start.x, y);
    } else {
        AddCrossings(across, up, angle, points);
    }
    return points;
}

}  // namespace game
