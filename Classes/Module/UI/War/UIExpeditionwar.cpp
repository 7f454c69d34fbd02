/*
 * Shows how many enemies an expedition still has and lets a host who has died fight on in another
 * tank. The enemy count joins the deaths known at entry with those the battle object counts. A
 * death opens the tank chooser and turns the camera to a team mate; the relieve event brings the
 * camera back, makes new skill buttons and shuts the chooser, as do the end of the war and leaving
 * the scene.
 */
#include "Module/UI/War/UIExpeditionwar.h"

#include "Module/Common/Analytics.h"
#include "Module/Interface/ICamera.h"
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IUI.h"
#include "Module/UI/Common/BattleTime.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"
#include "Public/Tools.h"

namespace game {
namespace {

/// What a host who comes into the scene dead has left for choosing a tank; 0 for any other.
int SecondsLeftToChoose(const IObject* host) {
    const long long deathTime = host->GetAttrInt64(dc::player::death_time);
    // A host who is alive or has given up reviving gets 0, which keeps the chooser shut.
    if (deathTime == 0 || host->GetAttrInt64(dc::player::giveup_revive) != 0) return 0;
    constexpr long long kAll = TankChooser::kSecondsToChoose;
    // The clamp keeps a clock difference from giving a negative time or more than the full one: a
    // death time 5 seconds in the future yields kAll, not kAll + 5.
    return static_cast<int>(std::clamp(kAll - SecondsSince(deathTime), 0LL, kAll));
}

}  // namespace

UIExpeditionwar::UIExpeditionwar() : WarOverlay(expedition, "expedition_enter_num", nullptr) {}

bool UIExpeditionwar::Initialize(tcore::ICore*) {
    g_uiexpeditionwar = this;
    return true;
}

bool UIExpeditionwar::Launch(tcore::ICore*) {
    RegisterOverlayScene();
    m_chooser.Load();
    return true;
}

void UIExpeditionwar::OnInit(tcore::ISceneLayer* layer) {
    g_ui->init_speak_button(layer, eScene);
}

void UIExpeditionwar::OnEnter(tcore::ISceneLayer*, IObject* host) {
    InitRemainEnemyPanel();
    if (host) {
        if (const int seconds = SecondsLeftToChoose(host)) m_chooser.Open(seconds);
        if (IsFirstEntry(host)) Track("expeditionwar_id", g_gamedata->GetWarInfo().id());
    }
    StartBattle(host);
    Listen(EVENT_BATTLE_OVER, HANDLER(UIExpeditionwar::on_expedition_over));
    Listen(EVENT_PLAYER_SELF_DEAD, HANDLER(UIExpeditionwar::on_player_self_dead));
    Listen(EVENT_TANKS_BUY_TANK_SUCCESS, HANDLER(UIExpeditionwar::on_tanks_buy_tank_success));
    Listen(EVENT_EXPEDITION_RELIEVE, HANDLER(UIExpeditionwar::on_expedition_relieve));
    Listen(EVENT_WAR_END, HANDLER(UIExpeditionwar::on_war_end));
}

// Example: with 30 enemies in the config, 12 deaths in the war info and 5 on the battle object,
// the panel reads 13/30. Without a config record it reads 0/0. The totals are set before the
// callback is registered, because the callback computes from them.
void UIExpeditionwar::InitRemainEnemyPanel() {
    const oSERVER_GAME_INFO& war = g_gamedata->GetWarInfo();
    const oExpeditionConfig* record = g_config->GetAllExpeditionConfig().Find(war.id());
    // Kept from going negative, since the next line uses it as the upper bound of a clamp, which
    // must not lie below the lower one.
    m_enemyCount = record ? std::max(record->enemy_count, 0) : 0;
    m_destroyedEarlier = std::clamp<long long>(war.death_count(), 0, m_enemyCount);
    IObject* battle = g_game->GetBattle();
    ShowEnemiesLeft(battle ? battle->GetAttrInt64(dc::battle::death_count) : 0);
    if (battle) {
        battle->TRegAttrModifyCall(dc::battle::death_count, HANDLER(UIExpeditionwar::OnBattleDeathcountChanged));
    }
}

void UIExpeditionwar::OnBattleDeathcountChanged(tcore::ICore*, IObject*, const dc::layout&, const long long&,
                                                const long long& now, bool) {
    // This callback hangs on the battle object and not in Listen's list, so leaving the scene does
    // not remove it; the null root then stops it.
    if (Root()) ShowEnemiesLeft(now);
}

void UIExpeditionwar::ShowEnemiesLeft(long long destroyed) const {
    const long long left = std::max(m_enemyCount - m_destroyedEarlier - destroyed, 0LL);
    SetText(Root(), "pnl_enemy_remain/txt_remain_value", tools::Format("%lld/%d", left, m_enemyCount));
}

void UIExpeditionwar::on_player_self_dead(tcore::ICore*) {
    if (!Host()) return;
    const int tankId = Host()->GetAttrInt(dc::player::use_tank_id);
    g_gamedata->GetAccountTanks().damaged_tanks[tankId] = {tankId};
    m_chooser.OpenAfterDeath();
    FollowTeamMate();
}

void UIExpeditionwar::on_expedition_relieve(tcore::ICore*, int tankId) {
    if (Host()) g_gamedata->SetEnergy(Host()->GetAttrInt(dc::player::cur_energy));
    g_camera->SetFollow(HostId());
    // CreateSkillButtons adds to the nodes without emptying them, so the old tank's buttons go
    // first.
    g_component->ClearJoyButton();
    CreateSkillButtons(tankId);
    g_gamedata->GetAccountTanks().UpdateTankFreeTimes(tankId);
    m_chooser.Close();
}

void UIExpeditionwar::on_tanks_buy_tank_success(tcore::ICore*, int tankId) {
    ShowNotice("Success in purchasing the tank");
    if (const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tankId)) {
        g_gamedata->GetSelectedTankInfo() = {tankId, role->skin_default};
    }
    m_chooser.UpdateTankinfo();
}

void UIExpeditionwar::on_war_end(tcore::ICore*) {
    m_chooser.Close();
    // A request to fight on that came too late gets no answer.
    CurrentLayer()->Loaded();
}

void UIExpeditionwar::on_expedition_over(tcore::ICore* core) {
    core->PushEvent(EVENT_UI_TIMEBOARD_OVER);
}

}  // namespace game
