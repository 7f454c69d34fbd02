/*
 * Keeps the overlays that battle scenes share and reacts to what happens in the battle. Launch
 * loads the pieces once and registers the handlers. A battle scene then attaches the pieces it
 * wants through the init methods, while on_scene_enter and on_scene_exit switch on and off what
 * depends on the kind of battle. Events and server pushes are turned into banners, kill lines,
 * sounds and tips, usually after checking that the tanks concerned still exist and that the host
 * is involved.
 */
#include "Module/UI/Toolkit/UI.h"

#include "Module/Common/Analytics.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Toolkit/SettingsPanel.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Tools.h"
#include "engine/base/Clock.h"
#include "engine/scene/ProgressTimer.h"

namespace game {
namespace {

constexpr int kWarningTimer = 34;
constexpr int kWarningMs = 3000;
constexpr int kWarningZ = 2501;
/// A tank's icon has a margin, which is cropped away.
constexpr float kTankIconZoom = 1.2f;

void ShowLoadingTip(tcore::ICore*, tcore::IBaseScene* preload) {
    auto* text = preload->GetUIRoot()->find<engine::Text>("pnl_bg/txt_tip_word");
    // A loading scene without the text node gets no tip, and a missing tip leaves the text as it
    // was.
    const char* tip = text ? g_config->RandomTips() : nullptr;
    if (tip) text->setText(tip);
}

void LoadBossInfo() {
    g_pnl_boss_info = LoadPiece("bossinfo", "pnl_boss_info");
    g_boss_hp = engine::ProgressTimer::loadBar("ui/war/img_hp_boss.png");
    // An empty bar takes the place of one that failed to load, so the lines below and later users
    // of g_boss_hp have an object to work on.
    if (!TCHECK(g_boss_hp)) g_boss_hp = engine::make<engine::ProgressTimer>();
    // Anchored at the middle of its left edge, which is the point placed on the holder node.
    g_boss_hp->setAnchor({0, 0.5f});
    Find(g_pnl_boss_info, "node_boss_hp")->addChild(g_boss_hp);
}

}  // namespace

bool UI::Initialize(tcore::ICore*) {
    g_ui = this;
    return true;
}

bool UI::Launch(tcore::ICore* core) {
    // The pieces come before the registrations, because handlers such as on_joybutton_release use
    // them without a null check.
    LoadPieces();
    for (const char* battleScene : kBattleScenes) {
        RegisterScene(battleScene, {}, HANDLER(UI::on_scene_enter), HANDLER(UI::on_scene_exit));
    }
    core->RegisterEvent(EVENT_UI_TIMEBOARD_START, HANDLER(UI::on_ui_timeboard_start));
    core->RegisterEvent(EVENT_UI_TIMEBOARD_OVER, HANDLER(UI::on_ui_timeboard_over));
    core->RegisterEvent(EVENT_JOYBUTTON_HOLD, HANDLER(UI::on_joybutton_hold));
    core->RegisterEvent(EVENT_JOYBUTTON_RELEASE, HANDLER(UI::on_joybutton_release));
    core->RegisterEvent(EVENT_ATTR_CHANGE, HANDLER(UI::on_attr_change));
    g_connection->Register(SERVER_WARNING_PUSH, HANDLER(UI::OnSERVER_WARNING_PUSH));
    g_connection->Register(SFPID_TICK_SYNC_AWS, HANDLER(UI::OnSFPID_TICK_SYNC_AWS));
    core->RegisterAsyncSceneEvent(tcore::eScene_Init, ShowLoadingTip);
    return true;
}

void UI::LoadPieces() {
    g_setup = BuildSettingsPanel();
    m_rankList.Load();
    LoadBossInfo();
    m_killFeed.Load();
    m_clock.Load();
    m_signal = LoadPiece("war_wifi", "pnl_war_wifi");
    g_pnl_plot_target = LoadPiece("plot_target", "pnl_plot_target");
    m_showOff.Load();
    m_revive.Load();
    m_banners.Load();
    m_rules = LoadPiece("mode_intro", "pnl_rule");
    OnPress(m_rules, "btn_close", [this] { m_rules->removeFromParent(); });
    m_skillTip = LoadSkillTip();
    g_exp_bar = g_component->CreateProgress("ui/war/butt_exp.png");
    m_bossWarning = g_resource->LoadSpine("spine/effect/boss_warning");
    if (m_bossWarning) m_bossWarning->LoadAction("default", true, true);
    m_speak.Load();
}

void UI::on_scene_enter(tcore::ICore* core, tcore::ISceneLayer*) {
    // Voices are played in every battle scene except the plot battle.
    m_speak.SetListening(!InScene(kBattleScenes[plot]));
    const bool isChaos = InScene(kBattleScenes[single]);
    // The ranking is refreshed only in the chaos battle, while first blood and kill series are
    // reported in the chaos and the team battle.
    if (isChaos) core->RegisterEvent(EVENT_RANK_VIEW_REFRESH, HANDLER(UI::on_rank_view_refresh));
    if (isChaos || InScene(kBattleScenes[team])) {
        core->RegisterEvent(EVENT_FIRST_BLOOD, HANDLER(UI::on_first_blood));
        core->RegisterEvent(EVENT_CONTINUE_KILL_MESSAGE, HANDLER(UI::on_continue_kill_message));
    }
}

void UI::on_scene_exit(tcore::ICore* core, tcore::ISceneLayer*) {
    m_speak.SetListening(false);
    // Names each event that on_scene_enter may have registered, so the kind of scene need not be
    // asked again. An event added there has to be added here as well.
    core->UnRegisterEvnet(EVENT_RANK_VIEW_REFRESH, HANDLER(UI::on_rank_view_refresh));
    core->UnRegisterEvnet(EVENT_FIRST_BLOOD, HANDLER(UI::on_first_blood));
    core->UnRegisterEvnet(EVENT_CONTINUE_KILL_MESSAGE, HANDLER(UI::on_continue_kill_message));
    // Banners, clock and revival countdown end with the scene, so that none of them runs on into
    // the next one.
    m_banners.Clear();
    m_clock.Stop();
    m_revive.Stop();
}

// An address takes precedence over the tank id, which is used only when the address is empty. The
// result is null if the net sprite cannot be made or the tank is unknown, so callers must check
// it.
engine::Ref<engine::Node> UI::CreateIcon(const std::string& url, int tankId, engine::Size size) {
    if (!url.empty()) {
        const engine::Ref<INetSprite> picture = g_component->CreateNetSprite(url);
        if (TCHECK(picture)) picture->SetSize(size);
        return picture;
    }
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tankId);
    if (!TCHECK(role, "cant find role : %d", tankId)) return nullptr;
    const auto icon = engine::make<engine::ImageView>(PicturePath(role->icon));
    icon->setAnchor(engine::kCentre);
    // Only the width sets the scale. For a width of 100 and a picture 200 wide it is 100 / 200 *
    // 1.2 = 0.6, which draws the icon 120 wide. The lower bound of 1 avoids a division by zero for
    // a picture without a width.
    icon->setScale(size.width / std::max(icon->size().width, 1.f) * kTankIconZoom);
    return icon;
}

void UI::CreateRuleLay(int matchType) {
    const oGamematchConfig* mode = g_config->GetAllGamematchConfig().GetGamematchConfig(matchType);
    if (!TCHECK(mode, "cant find game match : %d", matchType)) return;
    SetText(m_rules, "txt_performance", mode->intro);
    ShowPopUpCentred(m_rules);
}

void UI::play_effect_can_stop_last(tcore::ICore* core, const char* path, bool stopLast) {
    // Only the latest effect started through this method can be stopped; it is remembered even
    // when the one before it was left to play on.
    if (stopLast) core->StopEffect(m_lastVoice);
    m_lastVoice = core->PlayEffect(path);
}

void UI::init_exp_bar(tcore::ISceneLayer* layer) {
    AddCentred(Find(layer->GetUIRoot(), "pnl_base/pnl_exp_front"), g_exp_bar);
}

void UI::init_war_wifi(tcore::ISceneLayer* layer) {
    AttachAt(layer, "node_war_wifi", m_signal);
}

void UI::init_all_attack_buttons(tcore::ISceneLayer* layer) {
    constexpr std::pair<const char*, eCoreEvent> kButtons[] = {
        {"btn_cancel", EVENT_CANCEL_AIM}, {"btn_aim", EVENT_AIM}, {"btn_attack", EVENT_NORMAL_ATTACK}};
    for (const auto& button : kButtons) {
        Find<engine::Widget>(Find(layer->GetUIRoot(), "pnl_base"), button.first)
            ->setTouchHandler([event = button.second](engine::Widget&, engine::TouchPhase phase) {
                // The event is pushed when the finger is lifted, so a touch that is cancelled does
                // nothing. The handler keeps its own copy of the event, as the table is gone once
                // this method returns.
                if (phase == engine::TouchPhase::Ended) g_core->PushEvent(event);
            });
    }
}

void UI::view_elite_dead_message(tcore::ICore*, const oSERVER_MONSTER_DEATH_PUSH& push) {
    const IObject* shooter = FindTank(push.shot_id());
    const IObject* elite = FindTank(push.id());
    // Other players' elite kills get no banner.
    if (shooter && elite && IsHost(shooter)) m_banners.ShowEliteKill(shooter, elite);
}

void UI::on_first_blood(tcore::ICore*, const oSERVER_DEATH_PUSH& push) {
    const IObject* dead = FindTank(push.death_player());
    const IObject* killer = FindTank(push.shot_player());
    if (!dead || !killer) return;
    // Everyone sees the line in the kill feed, but the banner is for the host's own kill.
    m_killFeed.Add(killer->GetAttrString(dc::player::player_name), dead->GetAttrString(dc::player::player_name));
    if (IsHost(killer)) m_banners.ShowFirstBlood(killer, dead);
}

void UI::on_continue_kill_message(tcore::ICore*, const oSERVER_DEATH_PUSH& push) {
    const IObject* dead = FindTank(push.death_player());
    const IObject* killer = FindTank(push.shot_player());
    // Goes on only when the host's tank has destroyed another player's tank. A count of zero then
    // shows no banner, but is still tracked.
    if (!dead || !killer || !IsPlayerTank(dead) || !IsPlayerTank(killer) || !IsHost(killer)) return;
    if (push.count() > 0) m_banners.ShowKills(killer, dead, push.count());
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(killer->GetAttrInt(dc::player::use_tank_id));
    // The analytics know this event under the one number, whatever the count.
    if (TCHECK(role)) Track("continue_4_kill_with_tank_info", CurrentLayer()->GetSceneName() + ("; " + role->name));
}

void UI::on_attr_change(tcore::ICore*, const oSERVER_ATTR_CHANGE_PUSH& push) {
    const IObject* tank = FindTank(push.player_id());
    // The pushed period is compared with the one the tank still holds, so the handler must run
    // before that attribute is updated. Going from 1 to 2 shows the banner for 2; a push that
    // repeats 2 shows nothing.
    if (tank && IsHost(tank) && tank->GetAttrInt64(dc::player::period) < push.period()) {
        m_banners.ShowEvolution(push.period());
    }
}

void UI::on_joybutton_hold(tcore::ICore*, IJoyButton* button) {
    ShowSkillTip(m_skillTip, button, button->GetConfig().skill->description);
}

void UI::on_joybutton_release(tcore::ICore*) {
    m_skillTip->removeFromParent();
}

void UI::OnSERVER_WARNING_PUSH(tcore::ICore* core, ISession*, const oSERVER_WARNING_PUSH&) {
    const engine::Node* place = CurrentRoot()->find("pnl_base/node_word");
    // A scene without the marker node, or an animation that failed to load, means neither sound
    // nor picture.
    if (!place || !m_bossWarning) return;
    core->PlayEffect("audio/elite_appearing.mp3");
    m_bossWarning->setPosition(place->position());
    CurrentRoot()->addChild(m_bossWarning, kWarningZ);
    core->StartTimer(this, kWarningTimer, kWarningMs, 1, kWarningMs);
}

void UI::OnTimer(tcore::ICore*, int, const tcore::IContext&, long long) {
    // The warning's timer is the only one this class starts, so the id is not looked at.
    m_bossWarning->removeFromParent();
}

// The ticks are the server's to choose, so the sums wrap instead of overflowing.
void UI::OnSFPID_TICK_SYNC_AWS(tcore::ICore*, ISession*, const oSFPID_TICK_SYNC_AWS& answer) {
    const auto sent = static_cast<std::uint64_t>(answer.sync().client_tick());
    // Half the round trip: sent at 1000 and answered at 1080 gives 40, shown as "40ms". The
    // difference is made signed before it is halved, so a clock that was set back gives a small
    // negative number and not a huge one.
    const auto delay = static_cast<int>(static_cast<long long>(engine::wallClockMs() - sent) / 2);
    g_gamedata->SetServerTickDiff(static_cast<int>(answer.sync().server_tick() - sent + delay));
    SetText(m_signal, "txt_ping", tools::Format("%dms", delay));
}

}  // namespace game
