/*
 * Loads a map into a grid with one byte of marks per cell, and answers what stops tanks and
 * bullets. Cells are numbered row by row from the top left, while positions have y up, so each
 * conversion between them turns y over. Line tests sample points along the way and look up the
 * cell under each. Only Break changes the marks after loading, so driving and shooting through a
 * broken cell become possible at once.
 */
#include "server/battle/world/Terrain.h"

#include <stdexcept>

#include "server/tables/Table.h"

namespace server::battle {
namespace {

constexpr int kMaxSide = 1024;
/// How far apart the points are at which a line is tested.
constexpr float kStride = 32;

// The properties lie two levels below the spawn. One without a camp belongs to camp 0.
int CampOf(const Record& spawn) {
    for (const Record& properties : spawn.children)
        for (const Record& property : properties.children)
            if (property.Text("name") == "camp") return property.Int("value");
    return 0;
}

// Tests points at most one stride apart, the end included but not the start, so a unit already
// touching an obstacle can still leave it. A length of 70 makes 3 strides of about 23.
template <typename Blocks>
bool IsLineClear(Vec from, Vec to, Blocks blocks) {
    const float length = Distance(from, to);
    // Without this the direction would come from a division by zero.
    if (length == 0) return true;
    const Vec ahead = (to - from) * (1 / length);
    const int strides = static_cast<int>(std::ceil(length / kStride));
    const Vec stride = (to - from) * (1.F / static_cast<float>(strides));
    for (int i = 1; i <= strides; ++i)
        if (blocks(from + stride * static_cast<float>(i), ahead)) return false;
    return true;
}

}  // namespace

Terrain::Terrain(const std::filesystem::path& file) {
    const auto require = [&](bool condition, const char* fault) {
        if (!condition) throw std::runtime_error(file.string() + ": " + fault);
    };
    const Record map = ReadXml(file);
    m_columns = map.Int("width");
    m_rows = map.Int("height");
    m_cellSize = map.Float("tilewidth");
    // Checked before the marks are sized by these numbers. The limit on the sides also keeps cell
    // numbers well within an int.
    require(std::min(m_columns, m_rows) > 0 && std::max(m_columns, m_rows) <= kMaxSide && m_cellSize >= 1, "bad size");
    m_marks.resize(static_cast<size_t>(m_columns) * m_rows);

    const std::map<std::string, std::uint8_t> marksOfLayers = {
        {"walkinglayer", kStopsTanks}, {"bulletlayer", kStopsBullets}, {"destroyable", kBreakable}};
    for (const Record& layer : map.children) {
        if (layer.Text("name") == "spawns") {
            for (const Record& spawn : layer.children)
                m_spawns.push_back(
                    {spawn.Text("type"), CampOf(spawn), {spawn.Float("x"), Height() - spawn.Float("y")}});
        } else if (const auto mark = marksOfLayers.find(layer.Text("name")); mark != marksOfLayers.end()) {
            // Must precede the call of back(), which needs at least one child.
            require(!layer.children.empty(), "a layer has no data");
            const auto tiles = Split(layer.children.back().content, ", \r\n");
            // The loop below uses the tile's number as an index into the marks, so the two sizes
            // must agree.
            require(tiles.size() == m_marks.size(), "a layer does not fill the map");
            for (size_t i = 0; i < tiles.size(); ++i)
                if (tiles[i] != "0") m_marks[i] |= mark->second;
        }
    }
    require(!Spawns("player").empty(), "no place for players");
}

Vec Terrain::CentreOf(Cell cell) const {
    const Vec fromTop = Vec{static_cast<float>(cell.column) + 0.5F, static_cast<float>(cell.row) + 0.5F} * m_cellSize;
    return {fromTop.x, Height() - fromTop.y};
}

std::vector<Vec> Terrain::Spawns(std::string_view type, int camp) const {
    std::vector<Vec> positions;
    for (const Spawn& spawn : m_spawns)
        if (spawn.type == type && (camp == kAnyCamp || spawn.camp == camp)) positions.push_back(spawn.position);
    return positions;
}

int Terrain::IndexAt(Vec point) const {
    const float column = point.x / m_cellSize;
    const float row = static_cast<float>(m_rows) - point.y / m_cellSize;
    const bool inside =
        column >= 0 && column < static_cast<float>(m_columns) && row >= 0 && row < static_cast<float>(m_rows);
    return inside ? static_cast<int>(row) * m_columns + static_cast<int>(column) : -1;
}

std::uint8_t Terrain::MarksAt(Vec point) const {
    const int index = IndexAt(point);
    // Beyond the edge everything is wall, so neither tanks nor bullets leave the map.
    return index < 0 ? kStopsTanks | kStopsBullets : m_marks[index];
}

// The cells that a square touches, clamped to the map: a square wholly outside still gives cells
// at the edge, so callers must check the centre or the distance themselves. With cells of 32, x
// 100 and half side 40 cover columns 1 to 4.
std::vector<int> Terrain::CellsAround(Vec centre, float halfSide) const {
    const auto clamped = [this](float units, int cells) {
        return static_cast<int>(std::clamp(units / m_cellSize, 0.F, static_cast<float>(cells - 1)));
    };
    const float fromTop = Height() - centre.y;
    std::vector<int> cells;
    for (int row = clamped(fromTop - halfSide, m_rows); row <= clamped(fromTop + halfSide, m_rows); ++row)
        for (int column = clamped(centre.x - halfSide, m_columns); column <= clamped(centre.x + halfSide, m_columns);
             ++column)
            cells.push_back(row * m_columns + column);
    return cells;
}

// Tests the middle and both corners of the front edge, but not the sides or back, so a tank can
// drive away from a wall behind it. The direction must have length 1.
bool Terrain::BlocksFront(Vec centre, Vec ahead, float radius) const {
    const Vec front = centre + ahead * radius;
    const Vec side = ahead.Left() * radius;
    return StopsTanks(front) || StopsTanks(front + side) || StopsTanks(front - side);
}

// The body is a square whose corners lie 1.41 radii from the centre, so the search is widened to
// leave room for any heading. The centre is tested by itself because the cells are clamped to the
// map.
bool Terrain::HasRoom(Vec centre, float radius) const {
    return !StopsTanks(centre) && std::ranges::none_of(CellsAround(centre, radius * std::numbers::sqrt2_v<float>),
                                                       [this](int cell) { return (m_marks[cell] & kStopsTanks) != 0; });
}

// Looks at the four cells that meet at this cell's top left corner: with 10 columns, cell 23
// checks 23, 22, 13 and 12. The first row and the first column have no such four and are refused,
// which also keeps the negative indices inside the marks.
bool Terrain::IsOpenCorner(int cell) const {
    if (cell <= m_columns || cell >= m_columns * m_rows || cell % m_columns == 0) return false;
    const std::uint8_t* const marks = &m_marks[cell];
    return ((marks[0] | marks[-1] | marks[-m_columns] | marks[-m_columns - 1]) & kStopsTanks) == 0;
}

// With radius 0 the three points of the front fall together, and only the path of the centre is
// tested.
bool Terrain::CanDrive(Vec from, Vec to, float radius) const {
    return IsLineClear(from, to, [&](Vec point, Vec ahead) { return BlocksFront(point, ahead, radius); });
}

bool Terrain::CanShoot(Vec from, Vec to) const {
    return IsLineClear(from, to, [this](Vec point, Vec) { return StopsBullets(point); });
}

std::vector<int> Terrain::Break(Vec centre, float radius) {
    std::vector<int> broken;
    for (const int cell : CellsAround(centre, radius)) {
        const float distance = Distance(centre, CentreOf({cell % m_columns, cell / m_columns}));
        // A cell counts as a circle half a cell wide around its centre. A small blast near a
        // cell's corner could miss that circle, so the cell it happens in always counts.
        const bool touched = cell == IndexAt(centre) || distance <= radius + m_cellSize / 2;
        if (!touched || (m_marks[cell] & kBreakable) == 0) continue;
        // Clears all marks and not just the breakable one: the cell becomes open ground and cannot
        // break a second time.
        m_marks[cell] = 0;
        broken.push_back(cell);
        // This list grows with every call, while the answer holds just the cells broken by this
        // one.
        m_broken.push_back(cell);
    }
    return broken;
}

}  // namespace server::battle
