/*
 * Runs the overlay of a boss battle: the boss's health bar and voices, the contribution list, the
 * camera and the way back after a death. OnEnter first catches up with the tanks already in the
 * battle, then listens for events. A boss found either way goes through InitBossInfo, which stores
 * its id and maximum health and follows its current health. Each change of that redraws the bar
 * and may trigger a voice. The boss panel and its bar are globals, so OnExit detaches the panel
 * from the scene.
 */
#include "Module/UI/War/UIBosswar.h"

#include <cstdlib>

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/ICamera.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUI.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/War/Contributions.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Numbers.h"
#include "Public/Tools.h"
#include "engine/base/Clock.h"
#include "engine/scene/Action.h"
#include "engine/scene/ProgressTimer.h"

namespace game {
namespace {

constexpr int kVoiceStepPercent = 10;
constexpr float kBarPercentPerSecond = 100;

bool IsBoss(const IObject* tank) {
    return tank->GetAttrInt64(dc::player::player_type) == elite_boss;
}

/// Null without a battle, and after a failed check when its map has no boss.
const oBossModeConfig* BossMode() {
    const IObject* battle = g_game->GetBattle();
    if (!battle) return nullptr;
    const oBossModeConfig* mode = g_config->GetAllBossModeConfig().Find(battle->GetAttrInt64(dc::battle::map_index));
    TCHECK(mode);
    return mode;
}

void PlayVoice(const std::string& file) {
    if (!file.empty()) g_core->PlayEffect(("audio/" + file).c_str());
}

std::string AnyOf(const std::vector<std::string>& voices) {
    srand48(engine::wallClockMs() / 1000);
    // The empty test also keeps the modulo from dividing by zero, and PlayVoice ignores the empty
    // name. As the seed changes once a second, calls within the same second draw the same number.
    return voices.empty() ? "" : voices[lrand48() % voices.size()];
}

}  // namespace

UIBosswar::UIBosswar() : WarOverlay(boss, "bosswar_enter_num", "tank_usetimes_bosswar") {}

bool UIBosswar::Initialize(tcore::ICore*) {
    g_uibosswar = this;
    return true;
}

bool UIBosswar::Launch(tcore::ICore*) {
    RegisterOverlayScene();
    // Registered once for the module and not per visit, so the handler itself has to check which
    // scene is showing.
    g_connection->Register(SERVER_KPI_PUSH, HANDLER(UIBosswar::OnSERVER_KPI_PUSH));
    return true;
}

void UIBosswar::OnInit(tcore::ISceneLayer* layer) {
    g_ui->init_speak_button(layer, eScene);
    g_ui->init_pnl_reborn(layer);
}

void UIBosswar::OnEnter(tcore::ISceneLayer*, IObject* host) {
    // Lets each ten-percent step be voiced again in a new visit.
    m_voicedPercents.clear();
    // After a reconnect the boss is there before the overlay.
    if (const ITable* tanks = BattleTable(dc::battle::kPlayerTable)) {
        for (const long long id : tanks->CopyColumn(dc::kKeyColumn)) on_player_created(g_core, FindTank(id));
    }
    // The life display and the head picture are built from the host's data, so they are left out
    // when there is no host.
    if (host) {
        InitLifeRemainLsv();
        ShowHeadIcon(Find(Root(), "pnl_life_remain/pnl_head_icon"), g_gamedata->GetAccountInfo().headimgurl,
                     host->GetAttrInt(dc::player::use_tank_id));
    }
    StartBattle(host);
    Listen(EVENT_PLAYER_CREATED, HANDLER(UIBosswar::on_player_created));
    Listen(EVENT_PLAYER_RELIVE, HANDLER(UIBosswar::on_host_back));
    Listen(EVENT_CREATE_MONSTER_AFTER_PUSH, HANDLER(UIBosswar::on_create_monster_after_push));
    Listen(EVENT_PLAYER_SELF_DEAD, HANDLER(UIBosswar::on_player_self_dead));
    Listen(EVENT_BATTLE_OVER, HANDLER(UIBosswar::on_boss_battle_over));
}

void UIBosswar::OnExit() {
    g_pnl_boss_info->removeFromParent();
}

void UIBosswar::on_player_created(tcore::ICore*, IObject* tank) {
    // The null test matters for the loop in OnEnter, which passes on FindTank's result unchecked.
    if (tank && IsBoss(tank)) InitBossInfo(tank);
}

void UIBosswar::InitBossInfo(IObject* monster) {
    m_bossId = monster->GetID();
    // Covers a host who is already dead when the boss turns up, as can happen after a reconnect:
    // the camera goes to the boss at once. m_bossId must be set by then.
    if (g_fsm->CurrentState(HostId()) == kStateDeath) g_camera->SetFollow(m_bossId);
    const oGuardConfig* guard = g_config->GetAllGuardConfig().Find(monster->GetAttrInt64(dc::player::config));
    if (TCHECK(guard)) {
        SetPicture(g_pnl_boss_info, "img_boss_head", PicturePath(guard->icon));
        SetText(g_pnl_boss_info, "txt_boss_name", guard->guard_name);
    }
    AttachAt(CurrentLayer(), "node_boss_info", g_pnl_boss_info);
    monster->TRegAttrModifyCall(dc::player::cur_hp, HANDLER(UIBosswar::OnPlayerHpChanged));
    // Has to be set before ShowBossHp, which divides by it.
    m_bossMaxHp = tools::ToInt(monster->GetAttrFloat(dc::player::hp));
    ShowBossHp(monster->GetAttrFloat(dc::player::cur_hp));
}

int UIBosswar::ShowBossHp(float hp) const {
    SetText(g_pnl_boss_info, "txt_hp", tools::Format("%d/%d", tools::ToInt(hp), m_bossMaxHp));
    // Health of 450 out of 1000 gives 45. The clamp holds values outside the range at 0 or 100,
    // and a maximum of 0 gives 0 without dividing.
    const int percent =
        m_bossMaxHp > 0 ? std::clamp(tools::ToInt(hp / static_cast<float>(m_bossMaxHp) * 100), 0, 100) : 0;
    // Stops a movement still under way, so that two don't drive the bar at once and the next one
    // starts from where the bar now stands.
    g_boss_hp->stopAllActions();
    set_boss_hp(percent);
    return percent;
}

void UIBosswar::set_boss_hp(int percent) {
    const float from = std::trunc(g_boss_hp->percent());
    const auto to = static_cast<float>(percent);
    // The time grows with the distance, which keeps the speed constant: from 80 to 55 is 25
    // percent and takes 0.25 seconds.
    g_boss_hp->runAction(engine::action::progressFromTo(std::abs(from - to) / kBarPercentPerSecond, from, to));
}

void UIBosswar::OnPlayerHpChanged(tcore::ICore*, IObject*, const dc::layout&, const float&, const float& now, bool) {
    // Without an overlay root a health change touches neither the bar nor the voices.
    if (Root()) PlayHpVoice(ShowBossHp(now));
}

void UIBosswar::PlayHpVoice(int percent) {
    // A voice needs a whole step strictly between 0 and 100: 50 passes, 47 doesn't. The set makes
    // each step sound once per visit, so a boss that heals and drops to 50 again stays silent.
    if (percent <= 0 || percent >= 100 || percent % kVoiceStepPercent != 0 || m_voicedPercents.contains(percent))
        return;
    const oBossModeConfig* mode = BossMode();
    if (!mode) return;
    // 10 percent has a voice of its own; the steps from 20 to 90 draw one from the shared list.
    PlayVoice(percent == kVoiceStepPercent ? mode->low_ten_percent_voice : AnyOf(mode->per_ten_percent_voice));
    m_voicedPercents.insert(percent);
}

void UIBosswar::on_create_monster_after_push(tcore::ICore*, IObject* tank) {
    if (!TCHECK(tank) || !IsBoss(tank)) return;
    if (const oBossModeConfig* mode = BossMode()) PlayVoice(mode->voice);
}

void UIBosswar::on_player_self_dead(tcore::ICore*, IObject* killer) {
    // The reborn panel opens only for a result above 0, while the camera moves to the boss in
    // either case.
    if (UpdateLifeRemainLsv() > 0) g_ui->refresh_reborn_pnl(CurrentLayer(), killer);
    g_camera->SetFollow(m_bossId);
}

void UIBosswar::on_host_back(tcore::ICore* core) {
    on_player_relive(core);
    // Takes the camera back from the boss, where on_player_self_dead had put it.
    g_camera->SetFollow(HostId());
}

void UIBosswar::on_boss_battle_over(tcore::ICore*) {
    // A later push may still refill the hidden panel, but ShowContributions doesn't make it
    // visible again.
    SetVisible(Root(), "pnl_contribute_rank", false);
}

void UIBosswar::OnSERVER_KPI_PUSH(tcore::ICore*, ISession*, const oSERVER_KPI_PUSH& push) {
    // A push that was held back during the loading comes before the overlay is entered.
    if (InScene(kBattleScenes[boss])) ShowContributions(Find(CurrentRoot(), "pnl_contribute_rank"), push);
}

}  // namespace game
