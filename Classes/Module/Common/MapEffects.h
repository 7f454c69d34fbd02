#pragma once

#include "engine/scene/Node.h"

class Position2D;

namespace engine {
class TileMap;
}

namespace game {

/// What a table writes where it names no resource, and no sound or action.
inline constexpr int kNoResource = -1;
inline constexpr const char* kNoName = "-1";

/// Local z orders on the map.
inline constexpr int kWheelPrintZ = 2001;
inline constexpr int kTankZ = 2002;
inline constexpr int kOverTanksZ = 2501;

/// A coordinate that is not finite becomes 0.
engine::Vec2 ToPoint(const Position2D& position);

/// The map of the current scene; null outside a battle.
engine::TileMap* CurrentMap();

/// Both do nothing without a node or without a map.
void ShowOnMap(engine::Node* node, engine::Vec2 position);
void ShowOnMap(engine::Node* node, engine::Vec2 position, int localZ);

/// Shows a skeletal animation of the resources table, which goes away when it has played. Nothing for `kNoResource`.
void ShowEffectOnce(int resourceId, engine::Vec2 position);

}  // namespace game
