#pragma once

#include <map>
#include <string>

#include "Module/Common/WebRequest.h"
#include "Module/Interface/IUIExpedition.h"

namespace game {

struct ExpeditionInfo {
    int tank_id = 0;
    std::string name = {};
};

/// The scene "expedition": the day's ladder of enemies, as the last reply gave it.
class UIExpedition final : public IUIExpedition, public WebResponder {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void request_expedition_completion() override;

private:
    void on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_expedition_req_create_team(tcore::ICore* core);
    void on_click_expedition_btn_start(int enemy);

    void OnLadderReply(const Reply& reply);
    void expedition_list_display();

    /// By their number, from 1.
    std::map<int, ExpeditionInfo> m_enemies;
    int m_chosenEnemy = 0;
};

}  // namespace game
