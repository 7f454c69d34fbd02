/*
 * Runs a story level: the list of guards to destroy, the host's lives and the request to leave.
 * InitTargetPanel builds a row for each known guard in the level's config, and two sources then
 * move the rows: a death seen in the battle adds one, and the server's tally sets the count. The
 * server handlers are registered at launch and stay when the scene is left, while the battle
 * events go through Listen and end with it.
 */
#include "Module/UI/War/UIPlotwar.h"

#include "Module/Common/Analytics.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUI.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Tools.h"

namespace game {
namespace {

int LevelId() {
    return g_gamedata->GetWarInfo().id();
}

/// The first level is the tutorial, which cannot be left.
void init_btn_quit(engine::Widget* button) {
    const AllPlotConfig& levels = g_config->GetAllPlotConfig();
    // With no levels loaded the button stays visible, and begin() is not read on an empty table.
    button->setVisible(levels.empty() || levels.begin()->first != LevelId());
    OnRelease(button, [] {
        // Agreeing just sends the request; the scene changes when OnSERVER_LEAVE_PLOT_AWS gets the
        // reply.
        Ask("Are you sure you want to withdraw?",
            [] { g_connection->Send(eSession_Battle, CLIENT_LEAVE_PLOT_REQ, oCLIENT_LEAVE_PLOT_REQ()); });
    });
}

}  // namespace

UIPlotwar::UIPlotwar() : WarOverlay(plot, "plotwar_enter_num", nullptr) {}

bool UIPlotwar::Initialize(tcore::ICore*) {
    g_uiplotwar = this;
    return true;
}

bool UIPlotwar::Launch(tcore::ICore*) {
    RegisterOverlayScene();
    g_connection->Register(SERVER_DEATH_MONSTER_INFO, HANDLER(UIPlotwar::OnSERVER_DEATH_MONSTER_INFO));
    g_connection->Register(SERVER_LEAVE_PLOT_AWS, HANDLER(UIPlotwar::OnSERVER_LEAVE_PLOT_AWS));
    return true;
}

void UIPlotwar::OnInit(tcore::ISceneLayer* layer) {
    AttachAt(layer, "node_target_panel", g_pnl_plot_target);
    g_ui->init_pnl_reborn(layer);
    init_btn_quit(Find<engine::Widget>(layer->GetUIRoot(), "pnl_base/btn_quit"));
    InitTargetPanel();
}

void UIPlotwar::OnEnter(tcore::ISceneLayer*, IObject* host) {
    PlayLobbyMusic();
    if (host) {
        ShowHeadIcon(Find(Root(), "pnl_life_remain/pnl_head_icon"), host->GetAttrString(dc::player::img_url),
                     host->GetAttrInt(dc::player::use_tank_id));
        InitLifeRemainLsv();
    }
    StartBattle(host);
    Listen(EVENT_PLAYER_RELIVE, HANDLER(UIPlotwar::on_player_relive));
    Listen(EVENT_PLAYER_DEAD, HANDLER(UIPlotwar::on_player_dead));
    Listen(EVENT_PLAYER_SELF_DEAD, HANDLER(UIPlotwar::on_player_self_dead));
    Listen(EVENT_BATTLE_OVER, HANDLER(UIPlotwar::on_battle_over));
}

void UIPlotwar::InitTargetPanel() {
    // The map and the rows on screen are emptied together, so a level played again starts from
    // zero.
    m_targets.clear();
    engine::Node* list = Find(g_pnl_plot_target, "lsv_target_list");
    list->removeAllChildren();
    Track("account_plot_completion", LevelId());
    const oPlotConfig* level = g_config->GetAllPlotConfig().GetPlotConfigById(LevelId());
    if (!level) return;

    for (const auto& [guardId, required] : level->enemy_list) {
        const oGuardConfig* guard = g_config->GetAllGuardConfig().GetGuardConfigById(guardId);
        if (!guard) continue;
        Target added{.required = required, .row = AddRow(list, Find(g_pnl_plot_target, "pnl_target_item"))};
        added.row->setTag(guardId);
        SetPicture(added.row, "img_target_icon", PicturePath(guard->icon));
        SetText(added.row, "txt_target_name", guard->guard_name);
        added.Count(0);
        m_targets.try_emplace(guardId, std::move(added));
    }
}

// Takes the new total, not an increment. With 5 required, 3 shows 3/5 and 6 changes nothing, so
// the row never passes 5/5.
void UIPlotwar::Target::Count(int kills) {
    if (kills > required) return;
    killed = kills;
    SetText(row, "txt_target_completion", tools::Format("%d/%d", killed, required));
}

void UIPlotwar::OnSERVER_DEATH_MONSTER_INFO(tcore::ICore*, ISession*, const oSERVER_DEATH_MONSTER_INFO& info) {
    TCHECK(g_config->GetAllPlotConfig().GetPlotConfigById(LevelId()), "cant find plot : %d", LevelId());
    // A tally replaces the count of its guard, so deaths already added by on_player_dead are not
    // counted twice.
    for (const oDeathMonsterInfo& tally : info.monster_list()) {
        if (const auto found = m_targets.find(tally.monster_id()); found != m_targets.end()) {
            found->second.Count(tally.count());
        }
    }
}

void UIPlotwar::on_player_dead(tcore::ICore*, long long id) {
    const IObject* dead = FindTank(id);
    // Player tanks die too, but the targets are guards, found by the config id that the tank
    // carries.
    if (!TCHECK(dead) || IsPlayerTank(dead)) return;
    const auto found = m_targets.find(dead->GetAttrInt64(dc::player::config));
    if (found != m_targets.end()) found->second.Count(found->second.killed + 1);
}

void UIPlotwar::on_player_self_dead(tcore::ICore*, IObject* killer) {
    // With a host, the lives list is redrawn even on the last death; the revival panel follows
    // only if a life is left.
    if (Host() && UpdateLifeRemainLsv() > 0) g_ui->refresh_reborn_pnl(CurrentLayer(), killer);
}

void UIPlotwar::OnSERVER_LEAVE_PLOT_AWS(tcore::ICore* core, ISession*, const oSERVER_LEAVE_PLOT_AWS&) {
    if (!InScene("plot")) core->ReplaceScene("plot");
}

}  // namespace game
