/*
 * Plain records for two guides, one in the lobby and one in battle, each an ordered vector of
 * steps; lobby guides are looked up by string, battle guides by integer id.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Module/Interface/Config/ConfigTable.h"
#include "engine/base/Geometry.h"

/// A step of the lobby guide.
struct oStep {
    int32_t type = 0;
    int32_t level = 0;
    float x = 0;
    float y = 0;
    engine::Size size = {};
    std::string description_content = {};
    float description_x = 0;
    float description_y = 0;
    std::string audio = {};
    bool guider_flip = false;
    float guider_x = 0;
    float guider_y = 0;
};

// Kept in a plain `std::map`, so a missing key gives `end()` rather than null, and `operator[]`
// would insert a guide without steps.
struct oNoviceConfig {
    std::string name = {};  ///< The scene.
    std::vector<oStep> steps = {};
};

using AllNoviceConfig = std::map<std::string, oNoviceConfig>;

/// A step of the battle guide.
struct oNoviceBattleStep {
    // 0 blocks nothing; 5, for example, has bits 0 and 2 set and blocks those two controls.
    int32_t block_mask = 0;  ///< One bit for each control that is blocked.
    std::string description_content = {};
    std::string audio = {};
    float finger_x = 0;
    float finger_y = 0;
    float description_x = 0;
    float description_y = 0;
    float guider_x = 0;
    float guider_y = 0;
    bool guider_flip = false;
    int32_t step_type = 0;
    int32_t step_param1 = 0;
    int32_t step_param2 = 0;
    int32_t step_delay = 0;
    int32_t refresh_rule = 0;
    int32_t destination_x = 0;
    int32_t destination_y = 0;
};

struct oNoviceBattleConfig {
    int32_t plot_id = 0;
    // Empty by default, so a record that `Find` returns may still have no first step.
    std::vector<oNoviceBattleStep> steps = {};
};

using AllNoviceBattleConfig = ConfigTable<oNoviceBattleConfig>;
