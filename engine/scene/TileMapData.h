#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// What a TMX file says (docs/maps.md). Every tile of every layer is 0 or one of the tile set.
struct TileMapData {
    struct Layer {
        std::string name;
        bool visible = true;
        std::vector<std::uint16_t> tiles;  ///< row by row from the top
    };

    /// Nothing, after one line in the log that names `file`, when the text is broken.
    static std::optional<TileMapData> parse(const std::string& file, const std::string& text);

    int columns = 0;
    int rows = 0;
    Size tileSize;
    /// So many of the outermost columns and rows are drawn again and again beyond the map's edges.
    int repeatedBorder = 0;
    std::string image;  ///< relative to the map's folder
    /// Where tile n + 1 lies in the image.
    std::vector<Region> tileRegions;
    std::vector<Layer> layers;
};

}  // namespace engine
