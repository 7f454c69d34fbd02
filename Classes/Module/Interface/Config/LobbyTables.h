#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Module/Interface/Config/ConfigTable.h"

/// What a tank or a skin has in place of a goods id when the shop does not sell it.
inline constexpr int32_t kGoodsNotSold = -1;
inline constexpr int32_t kGoodsObtainedElsewhere = -2;

struct oShopConfig {
    int32_t goods_id = 0;
    int32_t goods_type = 0;  ///< 1 chip, 2 tank, 3 skin.
    int32_t id = 0;          ///< The chip, tank or skin.
    int32_t buy_way = 0;     ///< 1 gold, 2 diamonds.
    int32_t price = 0;       ///< After any discount.
    int32_t base_price = 0;
    int32_t discount = -1;  ///< -1 for none.
};

struct AllShopInfo : ConfigTable<oShopConfig> {
    const oShopConfig* GetShopById(int32_t id) const { return Find(id); }
    const oShopConfig* GetShop(int32_t id) const { return Find(id); }
};

struct oChipConfig {
    int32_t chip_id = 0;
    std::string name = {};
    int32_t chip_type = 0;  ///< 1 survive, 2 attack, 3 armor, 4 high.
    std::string description = {};
    int32_t chip_level = 0;
    int32_t next_id = 0;  ///< What combining gives; -1 at the highest level.
    int32_t merge_cost = 0;
    int32_t value_type = 0;
    int32_t effect_type = 0;
    float value = 0;
    int32_t chip_skill = 0;
    int32_t icon = 0;
    std::string combine_desc = {};  ///< Holds one floating-point conversion, for the sum of `combine_number`.
    float combine_number = 0;
};

struct AllChipInfo : ConfigTable<oChipConfig> {
    const oChipConfig* GetChip(int32_t id) const { return Find(id); }
};

struct oSlotConfig {
    int32_t slot_id = 0;
    int32_t slot_type = 0;
    int32_t unlock_level = 0;
    int32_t pre_slot = 0;
    int32_t next_slot = -1;  ///< The slot whose `pre_slot` this is; -1 for none.
    int32_t unlock_cost = 0;
    int32_t period = 0;  ///< 1 to 3 for the super slots.
    int32_t slot_unlock = 0;
    int32_t slot_locked = 0;
    int32_t slot_unlockable = 0;
};

struct AllSlotInfo : ConfigTable<oSlotConfig> {
    const oSlotConfig* GetSlotConfig(int32_t id) const { return Find(id); }
};

/// A pack of chips drawn at random.
struct oRandomChipConfig {
    int32_t chip_id = 0;
    std::string chip_list = {};
    int32_t list_count = 0;
    int32_t icon = 0;
    std::string dsc = {};
};

using AllRandomChipConfig = ConfigTable<oRandomChipConfig>;

struct oTaskConfig {
    int32_t task_id = 0;
    int32_t task_type = 0;
    int32_t param = 0;
    std::string description = {};
    int32_t activity = 0;
    std::string reward = {};
    int32_t account_exp = 0;
};

using AllTaskInfo = ConfigTable<oTaskConfig>;

struct oTreasureConfig {
    int32_t treasure_id = 0;
    std::string name = {};
    int32_t coin_min = 0;
    int32_t coin_max = 0;
    int32_t diamond_min = 0;
    int32_t diamond_max = 0;
    std::string normal_chip_min = {};
    int32_t normal_chip_id = 0;
    std::string super_chip_min = {};
    int32_t super_chip_id = 0;
};

using AllTreasureInfo = ConfigTable<oTreasureConfig>;

struct oFreeTreasure {
    int32_t id = 0;
    int32_t interval = 0;
    int32_t max = 0;
    std::vector<std::pair<int32_t, float>> rates = {};  ///< Each treasure with its chance.
};

using AllFreeTreasureInfo = ConfigTable<oFreeTreasure>;

/// A day of the sign-in calendar.
struct oSignConfig {
    int32_t id = 0;
    std::string reward = {};
    int32_t icon = 0;
    std::string desc = {};
};

using AllSignInfo = ConfigTable<oSignConfig>;

/// A step of the liveness bar.
struct oActive {
    int32_t task_id = 0;
    int32_t activity = 0;
    std::string tip = {};
};

using AllActiveInfo = ConfigTable<oActive>;

struct oAccountConfig {
    int32_t account_level = 0;
    int32_t unlock_type = 0;
    int32_t unlock_param = 0;
    int32_t exp_total = 0;
    int32_t exp_deviation = 0;  ///< The experience between the level before and this one.
    std::string tip = {};
};

using AllAccountInfo = ConfigTable<oAccountConfig>;

struct oRankConfig {
    int32_t rank_id = 0;
    std::string rank_name = {};
    int32_t star_count = 0;
    int32_t chaos_rise_requirement = 0;
    int32_t chaos_fall_requirement = 0;
    int32_t group_rise_requirement = 0;
    int32_t group_fall_requirement = 0;
    std::string season_reward = {};
    int32_t init_rank = 0;
    std::string icon = {};  ///< The picture is "ui/rank/" + icon + ".png".
};

struct AllRankInfo : ConfigTable<oRankConfig> {
    const oRankConfig* GetRankById(int32_t id) const { return Find(id); }
};

/// No file fills this table.
struct oGameReward {};

using AllGamerewardInfo = ConfigTable<oGameReward>;

struct oRookieRewardConfig {
    int32_t task_id = 0;
    int32_t reward = 0;
    std::string desc = {};
};

using AllRookieRewardInfo = ConfigTable<oRookieRewardConfig>;

/// A frame for the player's portrait.
struct oHeadboardConfig {
    int32_t id = 0;
    int32_t res = 0;
    int32_t price = 0;  ///< In diamonds; -1 usable without buying, -2 not for sale.
    std::string gain_way = {};
    std::string name = {};
};

struct AllHeadboardConfig : ConfigTable<oHeadboardConfig> {
    const oHeadboardConfig* GetHeadboardConfig(int32_t id) const { return Find(id); }
};

struct oNameConfig {
    int64_t id = 0;
    std::string first_name = {};
    std::string last_name = {};
};

struct AllPlayerName : ConfigTable<oNameConfig> {
    const oNameConfig* GetPlayerName(int32_t id) const { return Find(id); }
};
