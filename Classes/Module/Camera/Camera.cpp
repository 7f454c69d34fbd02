/*
 * Keeps the followed tank in the middle of the window during battles. One CameraNode is made in
 * Initialize and joins the layer of each battle scene on entering; its update scales and places
 * the map.
 */
#include "Module/Camera/Camera.h"

#include "API/ICore.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IConfig.h"
#include "engine/scene/Director.h"
#include "engine/scene/TileMap.h"

namespace game {
namespace {

/// The sight range at which the map has its natural size.
constexpr float kNaturalSight = 100;

}  // namespace

void CameraNode::update(float) {
    const IObject* followed = g_dccenter->FindObject(m_followed);
    if (!followed) return;
    const oTankConfig* tank = g_config->GetAllTankInfo().Find(followed->GetAttrInt64(dc::player::use_tank_id));
    if (!TCHECK(tank)) return;
    engine::TileMap* map = g_core->GetCurrentSceneLayer()->GetMap();
    if (!map) return;

    const float scale = static_cast<float>(tank->sight_range) / kNaturalSight;
    // A sight range of 150 gives a scale of 1.5. The tank's position is scaled too: at (1000, 500)
    // in an 800 by 600 window the map goes to (-1100, -450), which puts the tank at (400, 300).
    map->setScale(scale);
    map->setPosition(engine::windowSize().centre() - PositionOf(followed) * scale);
}

bool Camera::Initialize(tcore::ICore*) {
    g_camera = this;
    m_node = engine::make<CameraNode>();
    return true;
}

bool Camera::Launch(tcore::ICore* core) {
    for (const char* name : kBattleScenes) {
        core->RegisterSceneEvent(name, tcore::eScene_Enter, HANDLER(Camera::on_scene_enter));
        core->RegisterSceneEvent(name, tcore::eScene_Exit, HANDLER(Camera::on_scene_exit));
    }
    return true;
}

void Camera::on_scene_enter(tcore::ICore*, tcore::ISceneLayer* layer) {
    layer->addChild(m_node);
}

void Camera::on_scene_exit(tcore::ICore*, tcore::ISceneLayer*) {
    // The node outlives the scene through m_node and keeps its followed id.
    m_node->removeFromParent();
}

}  // namespace game
