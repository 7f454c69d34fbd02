/*
 * Gathers the separate overlay parts behind the single IUI interface. The short methods pass a
 * call straight to the part that owns that piece of the screen, while those in the source file
 * first look something up or involve several parts. The private handlers are reached through the
 * registrations made in Launch and on entering a battle scene. Launch must come before the other
 * calls, since it loads what they attach.
 */
#pragma once

#include "Module/Interface/IUI.h"
#include "Module/UI/Toolkit/Banners.h"
#include "Module/UI/Toolkit/KillFeed.h"
#include "Module/UI/Toolkit/RankList.h"
#include "Module/UI/Toolkit/RevivePanel.h"
#include "Module/UI/Toolkit/ShowOffPanel.h"
#include "Module/UI/Toolkit/SpeakButton.h"
#include "Module/UI/Toolkit/WarClock.h"

class IJoyButton;
class ISession;
class oSERVER_ATTR_CHANGE_PUSH;
class oSERVER_WARNING_PUSH;
class oSFPID_TICK_SYNC_AWS;

namespace game {

/// Loads the pieces of the battle overlays once, keeps them in step with the battle, and lends them to whichever battle
/// scene asks for them.
class UI final : public IUI, public tcore::ITimer {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    engine::Ref<engine::Node> CreateIcon(const std::string& url, int tankId, engine::Size size) override;
    void CreateRuleLay(int matchType) override;
    void push_killmessage_item(tcore::ICore*, const std::string& killerName, const std::string& deadName) override {
        m_killFeed.Add(killerName, deadName);
    }
    void buy_skin_show_off(tcore::ICore*, int skinId) override { m_showOff.ShowSkin(skinId); }
    void buy_tank_show_off(tcore::ICore*, int tankId) override { m_showOff.ShowTank(tankId); }
    void play_effect_can_stop_last(tcore::ICore* core, const char* path, bool stopLast) override;
    void ui_notify(engine::Node* node, engine::Action* action, const std::string& sound) override {
        m_banners.Queue(node, action, sound);
    }

    void init_exp_bar(tcore::ISceneLayer* layer) override;
    void init_war_wifi(tcore::ISceneLayer* layer) override;
    void init_timeboard(tcore::ISceneLayer* layer) override { m_clock.Attach(layer); }
    void init_kill_message_lsv(tcore::ISceneLayer* layer) override { m_killFeed.Attach(layer); }
    void init_rank_view_pnl(tcore::ISceneLayer* layer) override { m_rankList.Attach(layer); }
    void init_all_attack_buttons(tcore::ISceneLayer* layer) override;
    void init_speak_button(tcore::ISceneLayer* layer, eChatType chatType) override { m_speak.Bind(layer, chatType); }
    void init_pnl_reborn(tcore::ISceneLayer* layer) override { m_revive.Attach(layer); }

    // The killer may be null, in which case the panel leaves his name empty.
    void refresh_reborn_pnl(tcore::ISceneLayer*, IObject* killer) override { m_revive.Start(killer); }
    void view_elite_dead_message(tcore::ICore* core, const oSERVER_MONSTER_DEATH_PUSH& push) override;

private:
    void LoadPieces();
    // Registered once for each battle scene; it decides by the current scene which further events
    // are heard.
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_exit(tcore::ICore* core, tcore::ISceneLayer* layer);
    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

    void on_ui_timeboard_start(tcore::ICore*) { m_clock.Start(); }
    void on_ui_timeboard_over(tcore::ICore*) { m_clock.Stop(); }
    void on_rank_view_refresh(tcore::ICore*) { m_rankList.Refresh(); }
    void on_first_blood(tcore::ICore* core, const oSERVER_DEATH_PUSH& push);
    void on_continue_kill_message(tcore::ICore* core, const oSERVER_DEATH_PUSH& push);
    void on_attr_change(tcore::ICore* core, const oSERVER_ATTR_CHANGE_PUSH& push);
    void on_joybutton_hold(tcore::ICore* core, IJoyButton* button);
    void on_joybutton_release(tcore::ICore* core);

    // The push is only a signal: its content is not read.
    void OnSERVER_WARNING_PUSH(tcore::ICore* core, ISession*, const oSERVER_WARNING_PUSH&);
    void OnSFPID_TICK_SYNC_AWS(tcore::ICore*, ISession*, const oSFPID_TICK_SYNC_AWS& answer);

    // The clock and the revival panel give their own address to the timers they start, so they
    // have to stay in place while a timer runs. Being members of this one object ensures that.
    WarClock m_clock;
    KillFeed m_killFeed;
    Banners m_banners;
    RankList m_rankList;
    RevivePanel m_revive;
    SpeakButton m_speak;
    ShowOffPanel m_showOff;
    // These nodes are held here because they are taken out of the scene and put back; without a
    // reference of their own they would be destroyed on removal.
    engine::Ref<engine::Node> m_signal;
    engine::Ref<engine::Node> m_rules;
    engine::Ref<engine::Node> m_skillTip;
    // Null if the animation could not be loaded; the boss warning is then left out.
    engine::Ref<ISpine> m_bossWarning;
    // What PlayEffect returned for the latest effect of play_effect_can_stop_last; -1 until the
    // first one.
    int m_lastVoice = -1;
};

}  // namespace game
