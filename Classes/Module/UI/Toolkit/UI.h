#pragma once

#include "Module/Interface/IUI.h"

namespace game {

class UI final : public IUI {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    engine::Ref<engine::Node> CreateIcon(const std::string&, int, engine::Size) override { return {}; }
    void CreateRuleLay(int) override {}
    void push_killmessage_item(tcore::ICore*, const std::string&, const std::string&) override {}
    void buy_skin_show_off(tcore::ICore*, int) override {}
    void buy_tank_show_off(tcore::ICore*, int) override {}
    void play_effect_can_stop_last(tcore::ICore*, const char*, bool) override {}
    void ui_notify(engine::Node*, engine::Action*, const std::string&) override {}
    void init_exp_bar(tcore::ISceneLayer*) override {}
    void init_war_wifi(tcore::ISceneLayer*) override {}
    void init_timeboard(tcore::ISceneLayer*) override {}
    void init_kill_message_lsv(tcore::ISceneLayer*) override {}
    void init_rank_view_pnl(tcore::ISceneLayer*) override {}
    void init_all_attack_buttons(tcore::ISceneLayer*) override {}
    void init_speak_button(tcore::ISceneLayer*, eChatType) override {}
    void init_pnl_reborn(tcore::ISceneLayer*) override {}
    void refresh_reborn_pnl(tcore::ISceneLayer*, IObject*) override {}
    void view_elite_dead_message(tcore::ICore*, const oSERVER_MONSTER_DEATH_PUSH&) override {}
};

}  // namespace game
