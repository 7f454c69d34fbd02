/*
 * Reads the text of a TMX map into a TileMapData and refuses what the engine does not draw. The
 * size of the map comes first, because it limits the border and fixes how many cells a layer must
 * have. The tile set comes next, because the number of its regions is the highest tile a layer may
 * use. A failed check anywhere gives up the whole map.
 */
#include "engine/scene/TileMapData.h"

#include <tinyxml.h>

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/XmlFile.h"

namespace engine {
namespace {

constexpr int kMostCellsAcross = 1024;
constexpr int kSmallestTile = 8;
constexpr int kLargestTile = 1024;
// Small enough for the 16 bits in which a layer keeps each tile.
constexpr int kMostTiles = 16384;
constexpr std::size_t kMostLayers = 32;

// The result points into the document or at the default, so it must be copied to outlast them.
std::string_view attribute(const TiXmlElement& element, const char* name, const char* absent = "") {
    const char* value = element.Attribute(name);
    return value ? value : absent;
}

int number(const TiXmlElement& element, const char* name, int least, int most, const char* absent = "") {
    return requireNumber(attribute(element, name, absent), least, most, name);
}

/// The value of a custom property.
std::string_view property(const TiXmlElement& owner, std::string_view name, const char* absent) {
    const TiXmlElement* list = owner.FirstChildElement("properties");
    for (auto* entry = list ? list->FirstChildElement() : nullptr; entry; entry = entry->NextSiblingElement())
        if (attribute(*entry, "name") == name) return attribute(*entry, "value");
    return absent;
}

void readTileSet(TileMapData& map, const TiXmlElement& set) {
    // With a single set that starts at 1, the numbers in the layers need no translation: tile n is
    // region n - 1.
    require(!set.NextSiblingElement("tileset") && attribute(set, "firstgid") == "1", "expected one tile set");
    map.image = attribute(requireChild(set, "image"), "source");
    require(staysInsideFolder(map.image), "the image must lie beside the map or below it");
    const int width = number(set, "tilewidth", 1, kLargestTile);
    const int height = number(set, "tileheight", 1, kLargestTile);
    const int margin = number(set, "margin", 0, kLargestTile, "0");
    const int spacing = number(set, "spacing", 0, kLargestTile, "0");
    const int across = number(set, "columns", 1, kMostTiles);
    const int count = number(set, "tilecount", 1, kMostTiles);
    const Size size{width, height};
    for (int tile = 0; tile < count; ++tile) {
        // With margin 1, spacing 2, tiles of 16 by 16 and 4 across, tile 5 is in column 1 of row
        // 1, so its corner is at 1 + 1 * 18 = 19 both ways.
        const Vec2 corner{margin + tile % across * (width + spacing), margin + tile / across * (height + spacing)};
        map.tileRegions.push_back({corner.x, corner.y, size.width, size.height});
    }
}

std::vector<std::uint16_t> readTiles(std::string_view csv, int tileCount) {
    constexpr std::string_view kSeparators = ", \t\r\n";
    std::vector<std::uint16_t> tiles;
    // A run of separators counts as one, so line ends after commas add no cells. After the last
    // number end is npos, substr takes the rest, and the next search ends the loop.
    for (std::size_t start = csv.find_first_not_of(kSeparators); start != csv.npos;) {
        const std::size_t end = csv.find_first_of(kSeparators, start);
        tiles.push_back(
            static_cast<std::uint16_t>(requireNumber(csv.substr(start, end - start), 0, tileCount, "tile")));
        start = csv.find_first_not_of(kSeparators, end);
    }
    return tiles;
}

TileMapData::Layer readLayer(const TileMapData& map, const TiXmlElement& element) {
    const std::string name(attribute(element, "name"));
    const TiXmlElement& data = requireChild(element, "data");
    require(attribute(data, "encoding") == "csv", "expected CSV in layer", name);
    auto tiles = readTiles(textOf(data), static_cast<int>(map.tileRegions.size()));
    // TileLayer finds a cell by row and column without looking at the length of the list, so the
    // count has to match exactly. At most 1024 * 1024 cells, the product fits an int.
    require(std::ssize(tiles) == map.columns * map.rows, "wrong number of cells in layer", name);
    // A layer without the attribute is visible, since only "0" hides it.
    return {name, attribute(element, "visible") != "0", std::move(tiles)};
}

TileMapData readMap(const TiXmlElement& root) {
    require(attribute(root, "orientation") == "orthogonal", "the map is not orthogonal");
    TileMapData map;
    map.columns = number(root, "width", 1, kMostCellsAcross);
    map.rows = number(root, "height", 1, kMostCellsAcross);
    map.tileSize = {number(root, "tilewidth", kSmallestTile, kLargestTile),
                    number(root, "tileheight", kSmallestTile, kLargestTile)};
    // The border may not exceed the shorter side, which keeps the cells that are repeated inside
    // the map on both axes.
    map.repeatedBorder =
        requireNumber(property(root, "repeatedBorder", "0"), 0, std::min(map.columns, map.rows), "repeatedBorder");
    readTileSet(map, requireChild(root, "tileset"));
    for (auto* layer = root.FirstChildElement("layer"); layer; layer = layer->NextSiblingElement("layer")) {
        require(map.layers.size() < kMostLayers, "too many layers");
        map.layers.push_back(readLayer(map, *layer));
    }
    return map;
}

}  // namespace

std::optional<TileMapData> TileMapData::parse(const std::string& file, const std::string& text) {
    return parseOrRefuse(file, [&] {
        // Lives until readMap is done, whose text views point into it.
        TiXmlDocument document;
        return readMap(requireXml(document, text, "map"));
    });
}

}  // namespace engine
