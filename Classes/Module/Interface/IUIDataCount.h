#pragma once

#include <functional>
#include <vector>

#include "API/IModule.h"

namespace engine {
class ImageView;
class ListView;
class Text;
}  // namespace engine

/// What the reward page shows. A 0 is nothing of that kind.
struct oReward_Display_Params {
    int gold = 0;
    int diamond = 0;
    int exp = 0;
    int chip_id = 0;
    int chip_count = 0;
    int tank_id = 0;
    int skin_id = 0;
    int trial_tank_id = 0;
    int tank_trial_count = 0;
    int trial_skin_id = 0;
    int skin_trial_count = 0;
    int head_board_id = 0;
};

/// The pages that close a battle, some of which other screens show too.
class IUIDataCount : public IModule {
public:
    /// Shows the reward page over the current scene. `onDone`, which may be empty, runs when the player continues.
    virtual void get_reward_display(tcore::ICore* core, const std::vector<oReward_Display_Params>& rewards,
                                    std::function<void()> onDone) = 0;
    /// Draws a rank's badge, its stars in two rows, and its name unless `name` is null.
    virtual void rank_star_display(int star, engine::ListView* upperRow, engine::ListView* lowerRow,
                                   engine::ImageView* badge, int rankId, engine::Text* name) = 0;
    /// Shows the level-up page. `onConfirm` may be empty.
    virtual void on_account_level_up(tcore::ICore* core, int level, std::function<void()> onConfirm) = 0;
};

inline IUIDataCount* g_uidatacount = nullptr;
