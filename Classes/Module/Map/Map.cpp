/*
 * Loads the list of maps and answers questions about the tiles of a map that the caller passes in:
 * what blocks tanks or bullets, what can be destroyed, and where a shot ends. Points have y
 * growing upward from the bottom edge while rows count downward from the top, so the conversions
 * between them flip y. The only state kept here is the list from LoadConfig; DestoryGrid changes
 * the caller's map itself.
 */
#include "Module/Map/Map.h"

#include <tinyxml.h>

#include <optional>
#include <string>

#include "API/ICore.h"
#include "Module/Map/Ray.h"
#include "Public/Numbers.h"
#include "Public/Tools.h"
#include "engine/io/Files.h"

namespace game {
namespace {

using tools::ToInt;

constexpr char kWalkingLayer[] = "walkinglayer";
constexpr char kBulletLayer[] = "bulletlayer";
constexpr char kDestroyableLayer[] = "destroyable";
constexpr char kShadowLayer[] = "shadow";

class MapHandle final : public IMapHandle {
public:
    explicit MapHandle(int fileId) : m_fileId(fileId) {}

    int GetID() const override { return m_fileId; }
    engine::Ref<engine::TileMap> CreateTileMap() const override {
        return engine::TileMap::load(tools::Format("%smap/%d.tmx", g_core->GetAssetsPath(), m_fileId));
    }
    bool CheckPosition(const tools::geometry::Pos&) const override { return true; }
    int GetWidth() const override { return 0; }
    int GetHeight() const override { return 0; }

private:
    int m_fileId;
};

struct Cell {
    int column;
    int row;
};

/// Nothing outside the map.
std::optional<Cell> CellAt(int x, int y, const engine::TileMap& map) {
    const engine::Size tile = map.tileSize();
    // With 10 rows of 32 units the map is 320 high: y = 300 gives (320 - 300) / 32, so row 0,
    // while y = 0 gives row 10, which is outside.
    const Cell cell{ToInt(static_cast<float>(x) / tile.width),
                    ToInt((map.size().height - static_cast<float>(y)) / tile.height)};
    if (cell.column < 0 || cell.column >= map.columns() || cell.row < 0 || cell.row >= map.rows()) return std::nullopt;
    return cell;
}

/// Nothing without that layer, and outside the map.
std::optional<bool> HasTile(const char* layerName, int x, int y, const engine::TileMap& map) {
    const engine::TileLayer* layer = map.layer(layerName);
    const std::optional<Cell> cell = CellAt(x, y, map);
    // The empty result leaves the choice to the callers: the two block checks take it as blocked,
    // CheckIfDestory as nothing to destroy.
    if (!layer || !cell) return std::nullopt;
    return layer->tileAt(cell->column, cell->row) != 0;
}

}  // namespace

bool Map::Initialize(tcore::ICore* core) {
    g_map = this;
    return LoadConfig(core->GetAssetsPath());
}

bool Map::LoadConfig(const std::string& assetsPath) {
    const std::string path = tools::Format("%sconfig/map.xml", assetsPath.c_str());
    TiXmlDocument document;
    if (const std::optional<std::string> text = engine::files().read(path)) document.Parse(text->c_str());
    // A file that cannot be read leaves the document without a root element, so it ends at the
    // same check as a broken one.
    const TiXmlElement* root = document.Error() ? nullptr : document.RootElement();
    if (!TCHECK(root, "load map config %s error", path.c_str())) return false;

    for (auto* map = root->FirstChildElement("map"); map; map = map->NextSiblingElement("map")) {
        const char* id = map->Attribute("id");
        const char* file = map->Attribute("map_id");
        // The first entry with an id wins; try_emplace ignores later ones.
        m_maps.try_emplace(tools::StringAsInt(id ? id : ""),
                           std::make_unique<MapHandle>(tools::StringAsInt(file ? file : "")));
    }
    return true;
}

IMapHandle* Map::QueryMap(int id) const {
    const auto found = m_maps.find(id);
    return found != m_maps.end() ? found->second.get() : nullptr;
}

IMapHandle* Map::RandomMap() const {
    // This is the map with the lowest id, since std::map keeps its keys in order.
    return m_maps.empty() ? nullptr : m_maps.begin()->second.get();
}

bool Map::CheckIfBlock(int x, int y, engine::TileMap* map) const {
    return HasTile(kWalkingLayer, x, y, *map).value_or(true);
}

bool Map::CheckMissleIfBlock(int x, int y, engine::TileMap* map) const {
    return HasTile(kBulletLayer, x, y, *map).value_or(true);
}

bool Map::CheckIfDestory(int x, int y, engine::TileMap* map) const {
    return HasTile(kDestroyableLayer, x, y, *map).value_or(false);
}

// Walks the ray from point to point and stops at the first stretch that blocks bullets. The points
// mostly lie on grid lines, where the cell is ambiguous, so the middle between two of them is
// tested instead. A destroyable tile gives that middle, a point inside the tile; a solid one gives
// the last point before it. If nothing blocks, the ray's last point is returned, and there is one
// even for a ray of a single point, the start.
engine::Vec2 Map::GetRayPoint(engine::Vec2 start, int angle, engine::TileMap* map) const {
    const std::vector<engine::Vec2> points = PointsOnRay(start, angle, *map);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const engine::Vec2 middle = (points[i] + points[i + 1]) / 2;
        const int x = ToInt(middle.x);
        const int y = ToInt(middle.y);
        if (CheckMissleIfBlock(x, y, map)) return CheckIfDestory(x, y, map) ? middle : points[i];
    }
    return points.back();
}

bool Map::DestoryGrid(int x, int y, engine::TileMap* map) const {
    const std::optional<Cell> cell = CellAt(x, y, *map);
    // True does not mean that a tile was there, only that the cell and the layer exist.
    if (!cell || !map->layer(kDestroyableLayer)) return false;
    // The tile must go from the walking and bullet layers too, or an invisible wall would remain.
    for (const char* name : {kDestroyableLayer, kWalkingLayer, kBulletLayer, kShadowLayer}) {
        if (engine::TileLayer* layer = map->layer(name)) layer->clearTile(cell->column, cell->row);
    }
    // Rows count downward, so this is the shadow in the cell below.
    if (engine::TileLayer* shadows = map->layer(kShadowLayer)) shadows->clearTile(cell->column, cell->row + 1);
    return true;
}

bool Map::DestoryGridMap(int index, engine::TileMap* map) const {
    // The index runs row by row: with 20 columns, 45 is column 5 in row 2. The map must have at
    // least one column.
    const engine::Vec2 cell{index % map->columns(), index / map->columns()};
    const engine::Size tile = map->tileSize();
    // This is the top left corner of the cell, which CellAt turns back into the same column and
    // row.
    return DestoryGrid(ToInt(cell.x * tile.width), ToInt(map->size().height - cell.y * tile.height), map);
}

// There is no range check as in CellAt: a point beyond the map gives a column beyond it.
int Map::GetGridX(float x, engine::TileMap* map) const {
    return ToInt(x / map->tileSize().width);
}

int Map::GetGridY(float y, engine::TileMap* map) const {
    const float tile = map->tileSize().height;
    const float fromTop = map->size().height - y;
    // The bottom edge belongs to the last row, not to one past it.
    return ToInt((y < tile / 2 ? fromTop - tile / 2 : fromTop) / tile);
}

int Map::GetPixelX(int column, engine::TileMap* map) const {
    return ToInt((column + 0.5) * map->tileSize().width);
}

// The centre of the cell, counted from the bottom: with 10 rows of 32 units, row 0 gives 9.5 * 32
// = 304 and row 9 gives 16.
int Map::GetPixelY(int row, engine::TileMap* map) const {
    return ToInt((map->rows() - 0.5 - row) * map->tileSize().height);
}

}  // namespace game
