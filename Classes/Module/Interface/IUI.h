#pragma once

#include <string>

#include "API/IModule.h"
#include "engine/scene/Node.h"

class IObject;
class IProgress;
class oSERVER_MONSTER_DEATH_PUSH;
enum eChatType : int;

namespace engine {
class ProgressTimer;
}

namespace tcore {
class ISceneLayer;
}

/// The pieces that the battle overlays are made of, and a few that other screens borrow.
class IUI : public IModule {
public:
    /// A player's picture, or without a `url` his tank's icon. Null when there is neither.
    virtual engine::Ref<engine::Node> CreateIcon(const std::string& url, int tankId, engine::Size size) = 0;
    /// Shows the rules of an `eMatchType`.
    virtual void CreateRuleLay(int matchType) = 0;
    virtual void push_killmessage_item(tcore::ICore* core, const std::string& killerName,
                                       const std::string& deadName) = 0;
    virtual void buy_skin_show_off(tcore::ICore* core, int skinId) = 0;
    virtual void buy_tank_show_off(tcore::ICore* core, int tankId) = 0;
    /// Plays a voice line, with `stopLast` in place of the one before.
    virtual void play_effect_can_stop_last(tcore::ICore* core, const char* path, bool stopLast) = 0;
    /// Queues a banner, which shows for as long as its action runs.
    virtual void ui_notify(engine::Node* node, engine::Action* action, const std::string& sound) = 0;

    // Each attaches a piece to the layer's "pnl_base", or binds buttons that it has.

    virtual void init_exp_bar(tcore::ISceneLayer* layer) = 0;
    virtual void init_war_wifi(tcore::ISceneLayer* layer) = 0;
    virtual void init_timeboard(tcore::ISceneLayer* layer) = 0;
    virtual void init_kill_message_lsv(tcore::ISceneLayer* layer) = 0;
    virtual void init_rank_view_pnl(tcore::ISceneLayer* layer) = 0;
    virtual void init_all_attack_buttons(tcore::ISceneLayer* layer) = 0;
    virtual void init_speak_button(tcore::ISceneLayer* layer, eChatType chatType) = 0;
    virtual void init_pnl_reborn(tcore::ISceneLayer* layer) = 0;

    /// Starts the revive panel's countdown. The killer may be null.
    virtual void refresh_reborn_pnl(tcore::ISceneLayer* layer, IObject* killer) = 0;
    virtual void view_elite_dead_message(tcore::ICore* core, const oSERVER_MONSTER_DEATH_PUSH& push) = 0;
};

inline IUI* g_ui = nullptr;

namespace game {

// Built at launch, and shown by other modules.

/// The settings panel.
inline engine::Ref<engine::Node> g_setup;
inline engine::Ref<engine::Node> g_pnl_reborn;
inline engine::Ref<engine::Node> g_pnl_rank;
inline engine::Ref<engine::Node> g_pnl_boss_info;
inline engine::Ref<engine::Node> g_pnl_plot_target;
inline engine::Ref<engine::ProgressTimer> g_boss_hp;
inline engine::Ref<IProgress> g_exp_bar;

}  // namespace game
