// A tile map's TMX file. What the parser accepts must hold only tiles of its tile set, in whole layers.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/scene/TileMapData.h"
#include "tests/fuzz/Quiet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto map = engine::TileMapData::parse("fuzz.tmx", std::string(reinterpret_cast<const char*>(data), size));
    if (!map) return 0;
    const std::size_t cells = static_cast<std::size_t>(map->columns) * static_cast<std::size_t>(map->rows);
    for (const auto& layer : map->layers) {
        if (layer.tiles.size() != cells) std::abort();
        for (const std::uint16_t tile : layer.tiles) {
            if (tile > map->tileRegions.size()) std::abort();
        }
    }
    if (map->repeatedBorder < 0 || map->repeatedBorder > std::min(map->columns, map->rows)) std::abort();
    return 0;
}
