#pragma once

#include "API/ISceneLayer.h"
#include "Module/Interface/ICamera.h"

namespace game {

/// While it is in the running scene, it zooms and places the map anew in every frame.
class CameraNode final : public engine::Node {
public:
    CameraNode() { setUpdating(true); }

    void Follow(long long id) { m_followed = id; }

private:
    void update(float seconds) override;

    long long m_followed = 0;
};

class Camera final : public ICamera {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void SetFollow(long long id) override { m_node->Follow(id); }

private:
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_exit(tcore::ICore* core, tcore::ISceneLayer* layer);

    engine::Ref<CameraNode> m_node;
};

}  // namespace game
