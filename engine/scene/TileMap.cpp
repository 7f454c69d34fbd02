/*
 * Shows a tile map as one node with a child for each layer. Loading checks the map, its texture
 * and the tile regions before any node is made. The map and its layers then share one constant
 * TileMapData, but each layer copies its tiles, so clearTile changes that layer alone. To draw, a
 * layer finds the range of cells in view, maps those beyond the edges back onto the border, and
 * draws a quad for each cell that is not empty.
 */
#include "engine/scene/TileMap.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/TileMapData.h"

namespace engine {
namespace {

/// In cells. It bounds the work for a map that is zoomed far out.
constexpr int kFarthestRepeat = 64;

struct CellRange {
    int first;
    int end;
};

/// The cells of one axis that lie between two places given in cells.
CellRange cellsBetween(float from, float to, int count, int repeatedBorder) {
    // Such a value has no int to be cast to; an empty range draws nothing.
    if (!std::isfinite(from) || !std::isfinite(to)) return {0, 0};
    const int beyond = repeatedBorder > 0 ? kFarthestRepeat : 0;
    const auto limited = [&](float cell) {
        // Clamping comes before the cast, since a large float would not fit an int. With 100 cells
        // and no border, a view from 120 to 130 becomes 100 to 100, which is empty.
        return static_cast<int>(std::clamp(cell, static_cast<float>(-beyond), static_cast<float>(count + beyond)));
    };
    return {limited(std::floor(from)), limited(std::ceil(to))};
}

/// The cell of the map that is shown at `cell`, which may lie beyond its edges.
int shownCell(int cell, int count, int repeatedBorder) {
    // With 10 cells and a border of 3, cells -1, -2, -3 show 2, 1, 0 and -4 shows 2 again; cells
    // 10, 11, 12 show 7, 8, 9 and 13 shows 7. Without a border cellsBetween stays inside the map,
    // so the remainder is never taken by zero.
    if (cell < 0) return repeatedBorder - 1 - (-cell - 1) % repeatedBorder;
    if (cell >= count) return count - repeatedBorder + (cell - count) % repeatedBorder;
    return cell;
}

/// Where a cell that the map holds lies among its tiles, which go row by row.
std::size_t cellIndex(const TileMapData& map, int column, int row) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(map.columns) + static_cast<std::size_t>(column);
}

}  // namespace

// The later initialisers go through m_map because map has been moved from, so m_map must stay the
// first of these members.
TileLayer::TileLayer(std::shared_ptr<const TileMapData> map, std::size_t index, Ref<Texture> texture)
    : m_map(std::move(map)), m_texture(std::move(texture)), m_tiles(m_map->layers[index].tiles) {
    setName(m_map->layers[index].name);
    setVisible(m_map->layers[index].visible);
}

TileLayer::~TileLayer() = default;

void TileLayer::onEnter() {
    renderer().mapEntered();
    m_texture->decodeSoon();
}

void TileLayer::onExit() {
    renderer().mapExited();
}

bool TileLayer::holds(int column, int row) const {
    return column >= 0 && column < m_map->columns && row >= 0 && row < m_map->rows;
}

int TileLayer::tileAt(int column, int row) const {
    return holds(column, row) ? m_tiles[cellIndex(*m_map, column, row)] : 0;
}

void TileLayer::clearTile(int column, int row) {
    if (holds(column, row)) m_tiles[cellIndex(*m_map, column, row)] = 0;
}

void TileLayer::draw(Renderer& renderer, const DrawState& state) {
    const TileMapData& map = *m_map;
    const auto [width, height] = map.tileSize;
    const float top = static_cast<float>(map.rows) * height;
    // The visible area is brought into the layer's own space, so zoom and scrolling need no
    // further care below.
    const Rect seen = state.transform.inverse().bounds(renderer.visibleArea());
    const CellRange columns = cellsBetween(seen.left() / width, seen.right() / width, map.columns, map.repeatedBorder);
    // Rows count downwards while y grows upwards, so the upper edge gives the first row. With 10
    // rows of height 32, top is 320, and a view from y 100 to 200 gives 3.75 and 6.875, thus rows
    // 3 to 6.
    const CellRange rows =
        cellsBetween((top - seen.top()) / height, (top - seen.bottom()) / height, map.rows, map.repeatedBorder);

    for (int row = rows.first; row < rows.end; ++row) {
        const int shownRow = shownCell(row, map.rows, map.repeatedBorder);
        for (int column = columns.first; column < columns.end; ++column) {
            const int tile = tileAt(shownCell(column, map.columns, map.repeatedBorder), shownRow);
            if (tile == 0) continue;
            // Neighbours get their shared corners from the same numbers, so no gap opens between them at any scale.
            const float left = static_cast<float>(column) * width;
            const float upper = top - static_cast<float>(row) * height;
            const float right = left + width;
            const float lower = upper - height;
            // Tile 0 means empty, so tile n has its region at n - 1.
            renderer.drawQuad(state, *m_texture, map.tileRegions[static_cast<std::size_t>(tile - 1)],
                              {{{left, lower}, {right, lower}, {right, upper}, {left, upper}}});
        }
    }
}

Ref<TileMap> TileMap::load(const std::string& file) {
    const auto text = files().read(file);
    auto data = text ? TileMapData::parse(file, *text) : std::nullopt;
    if (!data) return nullptr;
    Texture* texture = textures().load(std::filesystem::path(file).replace_filename(data->image));
    if (!texture) return nullptr;
    // The parser knows only the numbers in the map file; this is the first place where the real
    // size of the image is at hand.
    if (!std::ranges::all_of(data->tileRegions, [&](const Region& tile) { return tile.fitsInto(texture->size()); })) {
        logBadFile(file, "the tile set is larger than its image");
        return nullptr;
    }
    return make<TileMap>(std::make_shared<const TileMapData>(std::move(*data)), texture);
}

TileMap::TileMap(std::shared_ptr<const TileMapData> data, const Ref<Texture>& texture) : m_data(std::move(data)) {
    setSize({static_cast<float>(columns()) * tileSize().width, static_cast<float>(rows()) * tileSize().height});
    for (std::size_t i = 0; i < m_data->layers.size(); ++i) {
        m_layers.push_back(make<TileLayer>(m_data, i, texture));
        addChild(m_layers.back(), static_cast<int>(i));
    }
}

int TileMap::columns() const {
    return m_data->columns;
}

int TileMap::rows() const {
    return m_data->rows;
}

Size TileMap::tileSize() const {
    return m_data->tileSize;
}

TileLayer* TileMap::layer(std::string_view name) const {
    const auto found = std::ranges::find_if(m_layers, [name](const TileLayer* one) { return one->name() == name; });
    return found == m_layers.end() ? nullptr : found->get();
}

}  // namespace engine
