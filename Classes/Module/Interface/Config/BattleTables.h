#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Module/Interface/Config/ConfigTable.h"

/// A tank as the player owns it, with its texts and skills. Its `tank_id` is that of its first evolution stage.
struct oRoleConfig {
    int32_t tank_id = 0;
    std::string name = {};
    int32_t goods_id = 0;  ///< A shop record, `kGoodsNotSold` or `kGoodsObtainedElsewhere`.
    int32_t skin_default = 0;
    std::string description = {};
    std::vector<int32_t> skins = {};
    int32_t resource = 0;  ///< The large picture.
    int32_t skill1 = 0;
    int32_t skill2 = 0;
    int32_t skill3 = 0;
    int32_t icon = 0;
    std::string voice = {};  ///< A file under "audio/".
    int32_t trial_icon = 0;
    std::string gain_description = {};
};

struct AllRoleInfo : ConfigTable<oRoleConfig> {
    const oRoleConfig* GetRole(int32_t id) const { return Find(id); }
};

struct oSkinConfig {
    int32_t skin_id = 0;
    std::string description = {};  ///< The name shown; "Original coating" is the tank's own look.
    int32_t tank_id = 0;
    int32_t goods_id = 0;        ///< A shop record, `kGoodsNotSold` or `kGoodsObtainedElsewhere`.
    std::string skin_name = {};  ///< The skin of the tank's skeleton.
    int32_t icon = 0;
    std::string gain_description = {};
    int32_t trial_icon = 0;
    std::string value_text = {};  ///< The bonus in words.
    int32_t value_kind = -1;      ///< 0 hit points, 1 attack, -1 no bonus.
    int32_t value_amount = 0;
};

struct AllSkinInfo : ConfigTable<oSkinConfig> {
    const oSkinConfig* GetSkinById(int32_t id) const { return Find(id); }
};

/// One evolution stage of a player's tank, or the body of a guard.
struct oTankConfig {
    int32_t tank_id = 0;
    int32_t period = 0;  ///< The evolution stage.
    float radius = 0;
    int32_t next_id = 0;
    int32_t base_hp = 0;
    int32_t level_hp = 0;
    int32_t base_attack = 0;
    int32_t level_attack = 0;
    int32_t armor = 0;
    int32_t attack_range = 0;
    int32_t speed = 0;
    int32_t sight_range = 0;
    int32_t exp = 0;
    int32_t buff_id = 0;
    int64_t resource = 0;
    int32_t attack = 0;  ///< The skill of the normal attack.
    int32_t dead_effect = 0;
    int32_t wheel_print = 0;
    std::string dead_sound = {};
    bool lead_target = false;        ///< The normal attack flies straight, so it is aimed ahead of a moving target.
    float attack_bullet_speed = -1;  ///< -1 when the normal attack fires no bullet.
    float hp_board_bias = 0;
    int32_t hp_board_available = 0;
};

struct AllTankInfo : ConfigTable<oTankConfig> {
    const oTankConfig* GetTank(int32_t id) const { return Find(id); }
};

struct oSkillConfig {
    int64_t skill_id = 0;
    int32_t type = 0;  ///< An `eSkillType`.
    int32_t cd = 0;
    int32_t cast_range = 0;
    int32_t skill_range = 0;
    int32_t target_type = 0;
    std::vector<int64_t> views = {};
    std::vector<int64_t> launchers = {};
    std::vector<int64_t> target_buff = {};
    std::vector<int64_t> self_buff = {};
    int32_t energy_cost = 0;
    int64_t icon = 0;
    std::string description = {};
    std::string sound = {};
    int32_t move = 0;
    int32_t lock_time = 0;
};

struct AllSkillConfig : ConfigTable<oSkillConfig> {
    const oSkillConfig* GetSkillConfig(int32_t id) const { return Find(id); }
};

/// What the caster shows while it casts.
struct oSkillViewConfig {
    int64_t id = 0;
    int32_t type = 0;
    int64_t resourceid = 0;
    int32_t recover_time = 0;
    std::string action = {};
    bool track_clean = false;
};

using AllSkillView = ConfigTable<oSkillViewConfig>;

/// Fires `wave` volleys of `count` bullets.
struct oLauncherConfig {
    int64_t id = 0;
    int64_t bulletid = 0;
    int32_t wave = 0;
    int32_t count = 0;
    int32_t delay = 0;
    int32_t interval = 0;
    int32_t x_rand = 0;
    int32_t y_rand = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t angle_rand = 0;
    int32_t angle = 0;
    int32_t launch_type = 0;
};

using AllLauncherInfo = ConfigTable<oLauncherConfig>;

struct oBulletConfig {
    int32_t id = 0;
    int32_t trajectory = 0;
    int32_t res = 0;
    int32_t trailing_effect = 0;
    int32_t speed = 0;
    int32_t trace_inteval = 0;
    int32_t turning_angle = 0;
    int32_t hit_effect = 0;
    int32_t hit_effect_type = 0;
    std::string hit_sound = {};
    int32_t exam_interval = 0;
    int32_t track_delay = 0;
    std::vector<int64_t> buff_ids = {};
};

using AllBulletInfo = ConfigTable<oBulletConfig>;

struct oBuffConfig {
    int32_t buff_id = 0;
    int32_t buff_type = 0;
    std::string description = {};
    int32_t effect = 0;
    int32_t icon = 0;
};

using AllBuffInfo = ConfigTable<oBuffConfig>;

/// A pick-up.
struct oProp {
    int32_t id = 0;
    int32_t res = 0;
    int32_t effect = 0;
    std::string sound = {};  ///< With its folder, "audio/".
};

struct AllPropConfig : ConfigTable<oProp> {
    const oProp* GetPropConfig(int32_t id) const { return Find(id); }
};

/// What a resource id of any other table stands for: a picture, a skeleton or an effect.
struct oResourcesConfig {
    int64_t id = 0;
    int32_t type = 0;
    std::string res = {};
    std::string actionname = {};
    bool loop = false;
    int32_t zorder = 0;
};

using AllResources = ConfigTable<oResourcesConfig>;

struct oMapConfig {
    int32_t id = 0;
    int32_t map_id = 0;
    std::string bgm = {};
};

using AllMapInfo = ConfigTable<oMapConfig>;

/// A level that a tank reaches within one battle.
struct oLevelConfig {
    int32_t ingame_level = 0;
    int32_t period = 0;
    int32_t exp_total = 0;
    int32_t exp_deviation = 0;  ///< The length of this level's experience bar.
    int32_t exp_meat = 0;
    int32_t revive_level = 0;
    int32_t hunter_weight = 0;
};

using AllInGameLevelInfo = ConfigTable<oLevelConfig>;

struct oRefreshRule {
    int32_t refresh_id = 0;
    int32_t type = 0;
    int32_t interval = 0;
    int32_t refresh_count = 0;
    int32_t ids = 0;
    int32_t count = 0;
};

using AllRefreshRuleInfo = ConfigTable<oRefreshRule>;
