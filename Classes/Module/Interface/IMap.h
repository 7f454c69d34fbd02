#pragma once

#include "API/IModule.h"
#include "Public/Geometry.h"
#include "engine/scene/TileMap.h"

/// One entry of the map list.
class IMapHandle {
public:
    virtual ~IMapHandle() = default;

    /// The number of its file.
    virtual int GetID() const = 0;
    /// With every cell intact. Null when the file cannot be loaded.
    virtual engine::Ref<engine::TileMap> CreateTileMap() const = 0;
    /// An entry knows nothing of the terrain: these give true, 0 and 0.
    virtual bool CheckPosition(const tools::geometry::Pos& position) const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
};

/// The list of maps, and every question about the cells of one. `x` and `y` are map units, y up; columns count from
/// the left and rows from the top. The map must not be null.
class IMap : public IModule {
public:
    /// Null when the list has no such entry.
    virtual IMapHandle* QueryMap(int id) const = 0;
    /// The entry with the smallest id.
    virtual IMapHandle* RandomMap() const = 0;

    /// Whether the spot stops tanks, or missiles. Whatever lies outside the map does.
    virtual bool CheckIfBlock(int x, int y, engine::TileMap* map) const = 0;
    virtual bool CheckMissleIfBlock(int x, int y, engine::TileMap* map) const = 0;
    /// Where a missile fired at that angle stops: before a wall, or inside one that breaks.
    virtual engine::Vec2 GetRayPoint(engine::Vec2 start, int angle, engine::TileMap* map) const = 0;

    virtual bool CheckIfDestory(int x, int y, engine::TileMap* map) const = 0;
    /// Clears the cell, whatever it holds. False outside the map, and for a map in which nothing breaks.
    virtual bool DestoryGrid(int x, int y, engine::TileMap* map) const = 0;
    /// `index` is how the server names a cell: row times columns, plus column.
    virtual bool DestoryGridMap(int index, engine::TileMap* map) const = 0;

    virtual int GetGridX(float x, engine::TileMap* map) const = 0;
    virtual int GetGridY(float y, engine::TileMap* map) const = 0;
    /// Of the centre of the cell.
    virtual int GetPixelX(int column, engine::TileMap* map) const = 0;
    virtual int GetPixelY(int row, engine::TileMap* map) const = 0;
};

inline IMap* g_map = nullptr;
