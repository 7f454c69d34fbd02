/*
 * Draws battle objects as dots on a small map in the scene's UI. InitMinimap has to come first,
 * because InsertShower does nothing without its node; Show and Hide act only on objects already
 * inserted. State and attribute callbacks keep the dots up to date after that.
 */
#pragma once

#include <map>

#include "API/ISceneLayer.h"
#include "Module/Interface/IMinimap.h"
#include "Module/Interface/IObject.h"

namespace game {

class Minimap final : public IMinimap {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void InitMinimap() override;
    void ReleaseMinimap() override;
    void InsertShower(IObject* object, eMiniShowType kind) override;
    void Show(IObject* object) override;
    void Hide(IObject* object) override;
    void ShowVendetta(IObject*) override {}

private:
    void on_scene_exit(tcore::ICore* core, tcore::ISceneLayer* layer);
    void OnObjectDestoryed(tcore::ICore* core, IObject* object);
    void OnObjectPositionChanged(tcore::ICore* core, IObject* object, const dc::layout& attribute, const float& old,
                                 const float& now, bool flag);
    bool OnExecuteStateDeath(tcore::ICore* core, long long id);
    bool OnExitStateDeath(tcore::ICore* core, long long id);

    engine::Node* DotOf(long long id) const;
    void SetDotVisible(long long id, bool visible);

    // Null while no minimap is up.
    engine::Ref<engine::Node> m_node;
    float m_scale = 1;  ///< minimap units per map unit
    // Keyed by object id. Each dot is also a child of m_node, so it leaves the screen together
    // with it.
    std::map<long long, engine::Ref<engine::Node>> m_dots;
};

}  // namespace game
