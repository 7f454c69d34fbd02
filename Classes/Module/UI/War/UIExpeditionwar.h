#pragma once

#include "Module/Interface/IDCCenter.h"
#include "Module/Interface/IUIExpeditionwar.h"
#include "Module/UI/War/TankChooser.h"
#include "Module/UI/War/WarOverlay.h"

namespace game {

/// The overlay of the expedition battle: the enemies left, and fighting on in another tank.
class UIExpeditionwar final : public IUIExpeditionwar, public WarOverlay {
public:
    UIExpeditionwar();
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

private:
    void OnInit(tcore::ISceneLayer* layer) override;
    void OnEnter(tcore::ISceneLayer* layer, IObject* host) override;
    void OnExit() override { m_chooser.Close(); }

    void on_expedition_over(tcore::ICore* core);
    void on_player_self_dead(tcore::ICore* core);
    void on_tanks_buy_tank_success(tcore::ICore* core, int tankId);
    void on_expedition_relieve(tcore::ICore* core, int tankId);
    void on_war_end(tcore::ICore* core);
    void OnBattleDeathcountChanged(tcore::ICore*, IObject*, const dc::layout&, const long long& old,
                                   const long long& now, bool);

    void InitRemainEnemyPanel();
    void ShowEnemiesLeft(long long destroyed) const;

    TankChooser m_chooser;
    int m_enemyCount = 0;
    /// Before a reconnect: the battle object counts only the deaths that this connection has seen.
    long long m_destroyedEarlier = 0;
};

}  // namespace game
