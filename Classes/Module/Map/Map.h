#pragma once

#include <map>
#include <memory>
#include <string>

#include "Module/Interface/IMap.h"

namespace game {

class Map final : public IMap {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore*) override { return true; }
    bool Destroy(tcore::ICore*) override { return true; }

    IMapHandle* QueryMap(int id) const override;
    IMapHandle* RandomMap() const override;

    bool CheckIfBlock(int x, int y, engine::TileMap* map) const override;
    bool CheckMissleIfBlock(int x, int y, engine::TileMap* map) const override;
    engine::Vec2 GetRayPoint(engine::Vec2 start, int angle, engine::TileMap* map) const override;
    bool CheckIfDestory(int x, int y, engine::TileMap* map) const override;
    bool DestoryGrid(int x, int y, engine::TileMap* map) const override;
    bool DestoryGridMap(int index, engine::TileMap* map) const override;

    int GetGridX(float x, engine::TileMap* map) const override;
    int GetGridY(float y, engine::TileMap* map) const override;
    int GetPixelX(int column, engine::TileMap* map) const override;
    int GetPixelY(int row, engine::TileMap* map) const override;

    /// Reads the map list of "config/map.xml" under `assetsPath`. False, with a failed check, when it is missing or
    /// broken; a list without maps is read all the same.
    bool LoadConfig(const std::string& assetsPath);

private:
    std::map<int, std::unique_ptr<IMapHandle>> m_maps;
};

}  // namespace game
