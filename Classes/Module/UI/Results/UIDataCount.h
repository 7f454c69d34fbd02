#pragma once

#include "Module/Interface/IUIDataCount.h"

namespace game {

class UIDataCount final : public IUIDataCount {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void get_reward_display(tcore::ICore*, const std::vector<oReward_Display_Params>&, std::function<void()>) override {}
    void rank_star_display(int, engine::ListView*, engine::ListView*, engine::ImageView*, int, engine::Text*) override {}
    void on_account_level_up(tcore::ICore*, int, std::function<void()>) override {}
};

}  // namespace game
