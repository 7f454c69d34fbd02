/*
 * Carries the life cycle that the battle overlays share. RegisterOverlayScene binds three handlers
 * to the scene of the match type: init attaches the common controls and calls OnInit, enter stores
 * the layout and makes the stick before OnEnter, exit calls OnExit and then drops the layout and
 * the listeners. StartBattle, ShowExperience and ListenToVersusEvents are tools for the derived
 * classes. The skill buttons and the experience bar need the stored layout, which is held between
 * enter and exit.
 */
#include "Module/UI/War/WarOverlay.h"

#include "Module/Common/Analytics.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IUI.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"
#include "Public/Tools.h"

namespace game {
namespace {

/// More lives than this, left or lost, would not fit the screen.
constexpr int kMostLivesShown = 20;

/// The display names of the handlers registered here, under each overlay's own class; one row a match type.
struct HandlerNames {
    const char* sceneInit;
    const char* sceneEnter;
    const char* sceneExit;
    const char* eliteDead;
    const char* selfDead;
    const char* battleOver;
    const char* relive;
};

// Indexed by m_type, as kBattleScenes is, so the rows must keep the order of the match types. A
// row too many does not compile, but a missing one leaves null names.
constexpr std::array<HandlerNames, kBattleScenes.size()> kHandlerNames = {{
    {"UIChaosWar::on_scene_init", "UIChaosWar::on_scene_enter", "UIChaosWar::on_scene_exit",
     "UIChaosWar::on_elite_dead", "UIChaosWar::on_player_self_dead", "UIChaosWar::on_battle_over",
     "UIChaosWar::on_player_relive"},
    {"UITeamwar::on_scene_init", "UITeamwar::on_scene_enter", "UITeamwar::on_scene_exit", "UITeamwar::on_elite_dead",
     "UITeamwar::on_player_self_dead", "UITeamwar::on_battle_over", "UITeamwar::on_player_relive"},
    {"UIExpeditionwar::on_scene_init", "UIExpeditionwar::on_scene_enter", "UIExpeditionwar::on_scene_exit",
     "UIExpeditionwar::on_elite_dead", "UIExpeditionwar::on_player_self_dead", "UIExpeditionwar::on_battle_over",
     "UIExpeditionwar::on_player_relive"},
    {"UIBosswar::on_scene_init", "UIBosswar::on_scene_enter", "UIBosswar::on_scene_exit", "UIBosswar::on_elite_dead",
     "UIBosswar::on_player_self_dead", "UIBosswar::on_battle_over", "UIBosswar::on_player_relive"},
    {"UIPlotwar::on_scene_init", "UIPlotwar::on_scene_enter", "UIPlotwar::on_scene_exit", "UIPlotwar::on_elite_dead",
     "UIPlotwar::on_player_self_dead", "UIPlotwar::on_battle_over", "UIPlotwar::on_player_relive"},
}};

}  // namespace

void WarOverlay::RegisterOverlayScene() {
    const HandlerNames& names = kHandlerNames[m_type];
    RegisterScene(kBattleScenes[m_type], tcore::BindHandler<&WarOverlay::on_scene_init>(this, names.sceneInit),
                  tcore::BindHandler<&WarOverlay::on_scene_enter>(this, names.sceneEnter),
                  tcore::BindHandler<&WarOverlay::on_scene_exit>(this, names.sceneExit));
}

void WarOverlay::on_scene_init(tcore::ICore*, tcore::ISceneLayer* layer) {
    g_ui->init_timeboard(layer);
    g_ui->init_war_wifi(layer);
    g_ui->init_all_attack_buttons(layer);
    OnInit(layer);
}

void WarOverlay::on_scene_enter(tcore::ICore*, tcore::ISceneLayer* layer) {
    // Set before OnEnter, since the derived classes fill the layout through Root() there.
    m_root = layer->GetUIRoot();
    if (const engine::Ref<IJoyStick> stick = g_component->CreateJoyStick()) {
        stick->setName("JoyStick");
        layer->addChild(stick);
    }
    IObject* host = Host();
    // A missing host fails the check but does not stop the entry; OnEnter gets the null.
    TCHECK(host);
    OnEnter(layer, host);
}

void WarOverlay::on_scene_exit(tcore::ICore* core, tcore::ISceneLayer*) {
    // OnExit runs while the layout and the listeners still stand. The exchange below empties the
    // list, so the next visit does not unregister old keys, and the overlay's own listeners are
    // gone before EVENT_LEAVE_WAR is pushed.
    OnExit();
    m_root = nullptr;
    PlayLobbyMusic();
    for (const auto& [event, key] : std::exchange(m_listening, {})) core->UnRegisterEvnet(event, key);
    core->PushEvent(EVENT_LEAVE_WAR);
}

void WarOverlay::StartBattle(const IObject* host) const {
    if (!host) return;
    const int tankId = host->GetAttrInt(dc::player::use_tank_id);
    CreateSkillButtons(tankId);
    if (TCHECK(FindOfKind(host->GetAttrInt64(dc::player::battleid), dc::battle::kKind))) {
        g_core->PushEvent(EVENT_UI_TIMEBOARD_START);
    }

    if (IsFirstEntry(host)) {
        Track(m_entryEvent);
        const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tankId);
        if (m_tankEvent && TCHECK(role, "cant find role : %d", tankId)) TrackFor(tankId, m_tankEvent, role->name);
    }
    Track("allwar_enter_num");
}

// Makes a button for each of the role's three skills and hangs it on the node of its number. An
// unknown role gives no buttons. The layout must be stored already, as the nodes are looked up in
// m_root.
void WarOverlay::CreateSkillButtons(int tankId) const {
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tankId);
    if (!role) return;
    std::vector<engine::Ref<IJoyButton>> buttons;
    for (int number = 0; const int skillId : {role->skill1, role->skill2, role->skill3}) {
        // Counted before the checks, so a skill that cannot be found leaves its place empty: if
        // the second is missing, the others still go to nodes 1 and 3.
        ++number;
        const oSkillConfig* skill = g_config->GetAllSkillConfig().Find(skillId);
        if (!TCHECK(skill, "cant find skill : %d", skillId)) continue;
        const engine::Ref<IJoyButton> button = g_component->CreateJoyButton({eShape_Circle, skill});
        if (!button) continue;
        button->setName(tools::Format("BtnSkill%d", number));
        Find(m_root, tools::Format("pnl_base/node_skill%d", number))->addChild(button);
        buttons.push_back(button);
    }
    // The events go out after the last button is in place, so a listener finds the set complete.
    for (const auto& button : buttons) g_core->PushEvent(EVENT_GAME_UI_CREATE_SKILL_BTN, button.get());
}

void WarOverlay::ShowExperience(const IObject* tank) const {
    if (!m_root || !tank || !g_exp_bar) return;
    oLevelConfig level;
    if (!TCHECK(g_config->GetIngameLevelById(tank->GetAttrInt(dc::player::ingame_level), level))) return;
    const double exp = static_cast<double>(tank->GetAttrInt64(dc::player::exp));
    // With 120 needed for the level, 30 points fill 25 percent and 150 fill 100. A level that
    // needs nothing counts as full, which also avoids dividing by zero.
    const double share = level.exp_deviation > 0 ? std::clamp(exp / level.exp_deviation, 0., 1.) : 1;
    g_exp_bar->SetProgress(static_cast<float>(share * 100), true);
}

void WarOverlay::AttachVersusPieces(tcore::ISceneLayer* layer) {
    g_ui->init_kill_message_lsv(layer);
    g_ui->init_exp_bar(layer);
    g_ui->init_speak_button(layer, eScene);
    g_ui->init_pnl_reborn(layer);
}

void WarOverlay::ListenToVersusEvents() {
    const HandlerNames& names = kHandlerNames[m_type];
    Listen(EVENT_ELITE_DEAD, tcore::BindHandler<&WarOverlay::on_elite_dead>(this, names.eliteDead));
    Listen(EVENT_PLAYER_SELF_DEAD, tcore::BindHandler<&WarOverlay::on_player_self_dead>(this, names.selfDead));
    Listen(EVENT_BATTLE_OVER, tcore::BindHandler<&WarOverlay::on_battle_over>(this, names.battleOver));
    Listen(EVENT_PLAYER_RELIVE, tcore::BindHandler<&WarOverlay::on_player_relive>(this, names.relive));
}

void WarOverlay::on_elite_dead(tcore::ICore* core, const oSERVER_MONSTER_DEATH_PUSH& push) {
    const IObject* battle = g_game->GetBattle();
    const IObject* guard = FindTank(push.id());
    // The analytics count the guards that the host shot; the message below is shown whoever fired.
    if (battle && guard && push.shot_id() == HostId()) {
        const long long type = guard->GetAttrInt64(dc::player::player_type);
        if (type == monster) TrackFor(battle->GetID(), "chaoswar_normal_guard_deathnum");
        if (type == elite) TrackFor(battle->GetID(), "chaoswar_elite_guard_deathnum");
    }
    g_ui->view_elite_dead_message(core, push);
}

void WarOverlay::on_player_self_dead(tcore::ICore*, IObject* killer) {
    g_ui->refresh_reborn_pnl(CurrentLayer(), killer);
}

void WarOverlay::on_player_relive(tcore::ICore*) {
    g_pnl_reborn->setVisible(false);
}

void WarOverlay::on_battle_over(tcore::ICore* core) {
    core->PushEvent(EVENT_UI_TIMEBOARD_OVER);
    core->PushEvent(EVENT_UI_KILLMESSAGE_OVER);
}

bool IsFirstEntry(const IObject* host) {
    return host->GetAttrInt64(dc::player::connect_count) == 1;
}

int ShowLives(const engine::Node* root, eMatchType type) {
    const IObject* host = Host();
    const oGamematchConfig* mode = g_config->GetAllGamematchConfig().GetGamematchConfig(type);
    // A failed check returns 0 and leaves the list as it was.
    if (!TCHECK(host && mode)) return 0;
    // Example: with 3 revivals and 1 death, 3 lives are left and 1 is lost, so four rows appear,
    // the last marked dead. The added 1 is the first life, which needs no revival. At 4 deaths
    // none is left, and the lower bound of -1 keeps further deaths at 0.
    const int lost =
        static_cast<int>(std::clamp<long long>(host->GetAttrInt64(dc::player::death_num), 0, kMostLivesShown));
    const int left = std::clamp(mode->revive_count - lost, -1, kMostLivesShown) + 1;

    engine::Node* list = Find(root, "pnl_life_remain/lsv_life_remain");
    list->removeAllChildren();
    for (int life = 0; life < left + lost; ++life) {
        SetVisible(AddRow(list, Find(root, "pnl_life_remain/pnl_life_item")), "img_tank_dead", life >= left);
    }
    return left;
}

}  // namespace game
