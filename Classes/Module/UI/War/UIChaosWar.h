/*
 * Joins the interface of the chaos battle to the shared life cycle of WarOverlay, whose scene
 * handlers call the private OnInit and OnEnter.
 */
#pragma once

#include "Module/Interface/IUIChaosWar.h"
#include "Module/UI/War/WarOverlay.h"

namespace game {

/// The overlay of the chaos battle, with the rank list.
class UIChaosWar final : public IUIChaosWar, public WarOverlay {
public:
    UIChaosWar();
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    // Can be called with the overlay off screen or a null tank, as ShowExperience then returns at
    // once.
    void ChangePlayerExp(tcore::ICore*, IObject* tank) override { ShowExperience(tank); }

private:
    void OnInit(tcore::ISceneLayer* layer) override;
    void OnEnter(tcore::ISceneLayer* layer, IObject* host) override;
    void on_chaoswar_host_become_first(tcore::ICore* core);
};

}  // namespace game
