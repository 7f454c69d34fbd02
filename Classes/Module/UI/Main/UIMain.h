#pragma once

#include "Module/Interface/IUIMain.h"

namespace game {

class UIMain final : public IUIMain {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void response_reward_deal(const game::JsonNode&, std::function<void()>) override {}
    void TransferActivityTaskType(eLobbyAction) override {}
    void request_first_charge(tcore::ICore*) override {}
    void push_view_into_list(engine::Node*) override {}
    void display_view_from_list() override {}
    void request_have_rookie() override {}
    void request_get_season_reward(tcore::ICore*) override {}
    void showstorereward() override {}
    void request_share_activity_action(tcore::ICore*) override {}
};

}  // namespace game
