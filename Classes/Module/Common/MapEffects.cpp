/*
 * Places nodes and one-off animations on the tile map of the current scene. The calls that show
 * something end in the `ShowOnMap` that takes a z order, which looks the map up anew each time.
 */
#include "Module/Common/MapEffects.h"

#include "API/ICore.h"
#include "Module/Interface/IResource.h"
#include "Proto/Common.pb.h"
#include "Public/Numbers.h"
#include "engine/scene/TileMap.h"

namespace game {

engine::Vec2 ToPoint(const Position2D& position) {
    return {tools::Finite(position.x()), tools::Finite(position.y())};
}

engine::TileMap* CurrentMap() {
    tcore::ISceneLayer* layer = g_core->GetCurrentSceneLayer();
    // A layer whose map size is still the default counts as having no map.
    return layer && layer->GetMapSize() != engine::Size() ? layer->GetMap() : nullptr;
}

void ShowOnMap(engine::Node* node, engine::Vec2 position) {
    // Null is tested here as well, because the node's own z order is read before the other
    // overload can check it.
    if (node) ShowOnMap(node, position, node->localZ());
}

void ShowOnMap(engine::Node* node, engine::Vec2 position, int localZ) {
    engine::TileMap* map = CurrentMap();
    if (!node || !map) return;
    node->setPosition(position);
    map->addChild(node, localZ);
}

void ShowEffectOnce(int resourceId, engine::Vec2 position) {
    if (resourceId == kNoResource) return;
    const LoadedResource effect = g_resource->Load(resourceId);
    // The check covers a resource that loads but is no skeletal animation.
    if (!effect.node || !TCHECK(effect.Spine())) return;
    effect.Spine()->ReleaseWhenCompleted();
    ShowOnMap(effect.node, position);
}

}  // namespace game
