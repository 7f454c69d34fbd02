#pragma once

#include "API/ICore.h"
#include "Module/Interface/Config/GuideTables.h"
#include "Module/Interface/INovice.h"
#include "Module/UI/Common/GuidePanel.h"

namespace game {

/// The lobby guide. It leads a new player through each scene that has steps, and remembers how far he has come.
class Novice final : public INovice {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

private:
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_switch_account(tcore::ICore* core);

    void ShowReachedStep();
    bool Swallows(engine::Vec2 touch) const;
    void onNoviceBegan(engine::Vec2 touch);

    GuidePanel m_panel;
    engine::Ref<GuideLayer> m_layer;
    /// Of the current scene; either may be null.
    const oNoviceConfig* m_guide = nullptr;
    const oStep* m_step = nullptr;
    int m_reached = 0;
};

}  // namespace game
