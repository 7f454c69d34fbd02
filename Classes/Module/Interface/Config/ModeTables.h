#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Module/Interface/Config/ConfigTable.h"

struct oGamematchConfig {
    int32_t match_type = 0;  ///< An `eMatchType`.
    int32_t time = 0;
    int32_t player_count = 0;
    int32_t waiting = 0;
    int32_t member_count = 0;
    int32_t invite_count = 0;  ///< The places of the team room.
    int32_t is_open = 0;
    std::string open_time = {};   ///< "hours:minutes:seconds".
    std::string close_time = {};  ///< "hours:minutes:seconds".
    int32_t open_level = 0;
    std::vector<int32_t> map_list = {};
    int32_t revive_count = 0;
    int32_t battle_count = 0;
    int32_t exp_available = 0;
    std::string intro = {};
    std::string teach_res = {};  ///< The guide's pictures, joined by ";", or "-1".
};

struct AllGamematchConfig : ConfigTable<oGamematchConfig> {
    const oGamematchConfig* GetGamematchConfig(int32_t id) const { return Find(id); }
};

/// A level of the story.
struct oPlotConfig {
    int32_t id = 0;
    std::string plot_title = {};
    int32_t pre_plot = 0;
    int32_t next_plot = 0;
    int32_t chapter = 0;
    std::string chapter_title = {};
    int32_t map = 0;
    int32_t time = 0;
    std::string enemys = {};
    std::vector<std::pair<int32_t, int32_t>> enemy_list = {};  ///< Each guard, with how many must be destroyed.
    std::string reward_first1 = {};
    std::string reward_first2 = {};
    std::string reward_first3 = {};
    int32_t use_role = 0;
    int32_t use_tank = 0;
    int32_t tank_level = 0;
    std::string description = {};
    int32_t exp = 0;
    int32_t icon = 0;
};

struct AllPlotConfig : ConfigTable<oPlotConfig> {
    const oPlotConfig* GetPlotConfigById(int32_t id) const { return Find(id); }

    /// In ascending id.
    std::vector<const oPlotConfig*> GetPlotsOfChapter(int32_t chapter) const {
        std::vector<const oPlotConfig*> plots;
        for (const auto& [id, plot] : *this) {
            if (plot.chapter == chapter) plots.push_back(&plot);
        }
        return plots;
    }

    /// For each chapter, the title that its first level gives.
    std::map<int32_t, std::string> chapter_titles;
};

/// A chest that opens once enough stars of its chapter are won.
struct oChapterConfig {
    int32_t id = 0;
    std::string reward = {};
    int32_t star_count = 0;
    int32_t chapter = 0;
};

using AllChapterConfigInfo = ConfigTable<oChapterConfig>;

/// An enemy of the expedition ladder.
struct oExpeditionConfig {
    int32_t id = 0;
    int32_t pre_plot = 0;
    int32_t next_plot = 0;
    int32_t enemy_level = 0;
    std::string reward = {};
    int32_t enemy_count = 0;
    int32_t player_level = 0;
    std::string rank_range = {};
};

using AllExpeditionConfig = ConfigTable<oExpeditionConfig>;

struct BossModeReward {
    int32_t kind = 0;  ///< An `eRewardType`.
    int32_t id = 0;
    int32_t count = 0;
};

/// Each reward tier is kept twice: as it is written, and as a list.
struct oBossModeConfig {
    int32_t map = 0;
    std::string boss = {};
    std::string voice = {};
    std::string reward1 = {};
    std::vector<BossModeReward> rewards1 = {};
    std::string reward2 = {};
    std::vector<BossModeReward> rewards2 = {};
    std::string reward3 = {};
    std::vector<BossModeReward> rewards3 = {};
    std::string reward4 = {};
    std::vector<BossModeReward> rewards4 = {};
    std::string reward5 = {};
    std::vector<BossModeReward> rewards5 = {};
    int32_t level = 0;
    std::string low_ten_percent_voice = {};
    std::vector<std::string> per_ten_percent_voice = {};
};

struct AllBossModeConfig : ConfigTable<oBossModeConfig> {
    const oBossModeConfig* GetBossModeConfig(int32_t id) const { return Find(id); }
};

/// A unit that the server controls.
struct oGuardConfig {
    int32_t guard_id = 0;
    int32_t type = 0;
    std::string guard_name = {};
    int32_t tank_id = 0;
    int32_t skan_range = 0;
    int32_t level = 0;
    int32_t attack_interval = 0;
    int32_t move_interval = 0;
    int32_t ai_id = 0;
    std::string skill_list = {};
    int32_t icon = 0;
    int32_t move_type = 0;
};

struct AllGuardConfig : ConfigTable<oGuardConfig> {
    const oGuardConfig* GetGuardConfigById(int32_t id) const { return Find(id); }
};
