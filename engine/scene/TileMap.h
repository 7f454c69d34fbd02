#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct TileMapData;
class Texture;

/// One grid of tiles. Column 0 is at the left, row 0 at the top.
class TileLayer : public Node {
public:
    TileLayer(std::shared_ptr<const TileMapData> map, std::size_t index, Ref<Texture> texture);

    /// 0 for an empty cell and outside the map.
    int tileAt(int column, int row) const;
    /// Does nothing outside the map.
    void clearTile(int column, int row);

protected:
    ~TileLayer() override;
    void onEnter() override;
    void onExit() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    bool holds(int column, int row) const;

    std::shared_ptr<const TileMapData> m_map;
    Ref<Texture> m_texture;
    std::vector<std::uint16_t> m_tiles;
};

/// A map in the TMX format (docs/maps.md), as large as its cells together. Its layers are children with the local z
/// 0, 1, 2 ... in the order of the file, so other children sort between and above them.
class TileMap : public Node {
public:
    /// Null, after one line in the log, when the file or its picture is missing or broken.
    static Ref<TileMap> load(const std::string& file);
    TileMap(std::shared_ptr<const TileMapData> data, const Ref<Texture>& texture);

    int columns() const;
    int rows() const;
    Size tileSize() const;
    /// Null when there is none of that name.
    TileLayer* layer(std::string_view name) const;

private:
    std::shared_ptr<const TileMapData> m_data;
    std::vector<Ref<TileLayer>> m_layers;
};

}  // namespace engine
