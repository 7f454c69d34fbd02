#pragma once

#include <set>

#include "Module/Interface/IDCCenter.h"
#include "Module/Interface/IUIBosswar.h"
#include "Module/UI/War/WarOverlay.h"

class ISession;
class oSERVER_KPI_PUSH;

namespace game {

/// The overlay of the boss battle: the boss's bar and voices, the lives, the contributions, and the camera of the dead.
class UIBosswar final : public IUIBosswar, public WarOverlay {
public:
    UIBosswar();
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

private:
    void OnInit(tcore::ISceneLayer* layer) override;
    void OnEnter(tcore::ISceneLayer* layer, IObject* host) override;
    void OnExit() override;

    void on_player_created(tcore::ICore* core, IObject* tank);
    void on_create_monster_after_push(tcore::ICore* core, IObject* tank);
    void on_player_self_dead(tcore::ICore* core, IObject* killer);
    void on_host_back(tcore::ICore* core);
    void on_boss_battle_over(tcore::ICore* core);
    void OnSERVER_KPI_PUSH(tcore::ICore*, ISession*, const oSERVER_KPI_PUSH& push);
    void OnPlayerHpChanged(tcore::ICore*, IObject*, const dc::layout&, const float& old, const float& now, bool);

    void InitBossInfo(IObject* monster);
    /// Returns the percentage shown.
    int ShowBossHp(float hp) const;
    static void set_boss_hp(int percent);
    void PlayHpVoice(int percent);

    long long m_bossId = 0;
    int m_bossMaxHp = 0;
    std::set<int> m_voicedPercents;
};

}  // namespace game
