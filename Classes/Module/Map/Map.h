#pragma once

#include "Module/Interface/IMap.h"

namespace game {

class Map final : public IMap {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    IMapHandle* QueryMap(int) const override { return {}; }
    IMapHandle* RandomMap() const override { return {}; }
    bool CheckIfBlock(int, int, engine::TileMap*) const override { return {}; }
    bool CheckMissleIfBlock(int, int, engine::TileMap*) const override { return {}; }
    engine::Vec2 GetRayPoint(engine::Vec2, int, engine::TileMap*) const override { return {}; }
    bool CheckIfDestory(int, int, engine::TileMap*) const override { return {}; }
    bool DestoryGrid(int, int, engine::TileMap*) const override { return {}; }
    bool DestoryGridMap(int, engine::TileMap*) const override { return {}; }
    int GetGridX(float, engine::TileMap*) const override { return {}; }
    int GetGridY(float, engine::TileMap*) const override { return {}; }
    int GetPixelX(int, engine::TileMap*) const override { return {}; }
    int GetPixelY(int, engine::TileMap*) const override { return {}; }
};

}  // namespace game
