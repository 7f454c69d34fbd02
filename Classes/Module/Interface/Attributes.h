#pragma once

#include "Module/Interface/Descriptor.h"

/// The attributes of every kind of object, as in `tank->GetAttrFloat(dc::player::cur_hp)`. A kind has its parent's
/// attributes too, and `kAttributes` lists them all. Order, types and sizes must be those of the kind's file in
/// assets/dccenter/object/: a descriptor that disagrees is refused on every read and write.
namespace dc {

#define DC_DESCRIBE(name, ...) Describe(#name, __VA_ARGS__),
#define DC_POSITION(name, ...) name,
#define DC_CONSTANT(name, ...) \
    inline constexpr const layout& name = kAttributes[kInherited + static_cast<std::size_t>(Own::name)];
#define DC_KIND(parent, LIST)                                                             \
    using namespace parent;                                                               \
    enum class Own { LIST(DC_POSITION) };                                                 \
    inline constexpr std::size_t kInherited = parent::kAttributes.size();                 \
    inline constexpr auto kAttributes = Extend(parent::kAttributes, {LIST(DC_DESCRIBE)}); \
    LIST(DC_CONSTANT)

namespace no_parent {
inline constexpr std::array<layout, 0> kAttributes{};
}

/// Where every table of a battle or a player has its key.
inline constexpr int kKeyColumn = 0;

/// Whatever has a place on the map.
namespace object {
inline constexpr char kKind[] = "object";
#define DC_ATTRIBUTES(A)  \
    A(x, kFloat, kVisual) \
    A(y, kFloat, kVisual) \
    A(angle, kInt64, kVisual)
DC_KIND(no_parent, DC_ATTRIBUTES)
#undef DC_ATTRIBUTES
}  // namespace object

/// Whatever moves by itself.
namespace people {
inline constexpr char kKind[] = "people";
#define DC_ATTRIBUTES(A)         \
    A(target_x, kFloat)          \
    A(target_y, kFloat)          \
    A(movetick, kInt64, kVisual) \
    A(controled, kInt64)         \
    A(invulnerable, kInt64)      \
    A(ai_script_name, String(128))
DC_KIND(object, DC_ATTRIBUTES)
#undef DC_ATTRIBUTES
}  // namespace people

/// Every tank, tower, guard and boss of a battle; `player_type` tells them apart.
namespace player {
inline constexpr char kKind[] = "player";
#define DC_ATTRIBUTES(A)                          \
    A(battleid, kInt64, kVisual)                  \
    A(tank_id, kInt64, kVisual | kShare)          \
    A(use_tank_id, kInt64, kVisual | kShare)      \
    A(skin_id, kInt64, kVisual | kShare)          \
    A(plan_id, kInt64)                            \
    A(cur_energy, kInt64, kVisual | kShare)       \
    A(max_energy, kInt64, kVisual | kShare)       \
    A(radius, kFloat)                             \
    A(turret_angle, kInt64, kVisual)              \
    A(speed_base, kFloat, kVisual | kShare)       \
    A(speed_rate, kFloat, kShare)                 \
    A(speed, kFloat, kShare)                      \
    A(exp, kInt64, kVisual | kShare)              \
    A(ingame_level, kInt64, kVisual | kShare)     \
    A(period, kInt64, kVisual | kShare)           \
    A(hp, kFloat, kVisual | kShare)               \
    A(cur_hp, kFloat, kVisual | kShare)           \
    A(avoid_rate, kFloat, kShare)                 \
    A(hp_recovery_rate, kFloat, kShare)           \
    A(attack, kFloat, kShare)                     \
    A(crit_rate, kFloat, kShare)                  \
    A(attack_speed, kFloat, kVisual | kShare)     \
    A(armor, kFloat, kShare)                      \
    A(armor_through, kFloat, kShare)              \
    A(breakdown_rate, kFloat, kShare)             \
    A(attack_range, kInt64, kShare)               \
    A(sight_range, kInt64, kShare)                \
    A(hp_turn, kFloat, kShare)                    \
    A(crit_multiple, kFloat, kShare)              \
    A(thump_rate, kFloat, kShare)                 \
    A(snipe_rate, kFloat, kShare)                 \
    A(damage_bounce, kFloat, kShare)              \
    A(emergency_defense, kInt64, kShare)          \
    A(damage_up, kFloat, kShare)                  \
    A(kill_num, kInt64, kVisual)                  \
    A(death_num, kInt64, kVisual)                 \
    A(count, kInt64)                              \
    A(last_time, kInt64)                          \
    A(player_name, String(256), kVisual | kShare) \
    A(attack_speed_rate, kFloat)                  \
    A(hp_shield, kFloat)                          \
    A(ismove, kInt64)                             \
    A(invisible, kInt64)                          \
    A(blind, kInt64)                              \
    A(player_type, kInt64, kVisual)               \
    A(group, kInt64, kVisual)                     \
    A(target_id, kInt64, kVisual)                 \
    A(new_radius, kFloat)                         \
    A(chat_tick, kInt64)                          \
    A(score, kInt64, kVisual)                     \
    A(chip_attr, String(512))                     \
    A(revive_count, kInt64, kVisual | kShare)     \
    A(revenge_id, kInt64, kVisual)                \
    A(config, kInt64, kVisual)                    \
    A(assist_count, kInt64, kVisual)              \
    A(death_time, kInt64, kVisual)                \
    A(giveup_revive, kInt64, kVisual)             \
    A(targetprop, kInt64)                         \
    A(img_url, String(256), kVisual | kShare)     \
    A(connect_count, kInt64, kVisual | kShare)    \
    A(monster_count, kInt64)                      \
    A(elite_count, kInt64)                        \
    A(rank_id, kInt64, kVisual)                   \
    A(rank_star, kInt64, kVisual)                 \
    A(head_board, kInt64, kVisual)                \
    A(kpi, kInt64)
DC_KIND(people, DC_ATTRIBUTES)
#undef DC_ATTRIBUTES

inline constexpr int kBuffTable = 4;
/// Filled for the host only.
inline constexpr int kSkillTable = 6;
inline constexpr int kBuffValueColumn = 1;
inline constexpr int kBuffLevelColumn = 2;
}  // namespace player

/// A tank that the server drives.
namespace ai {
inline constexpr char kKind[] = "ai";
using namespace player;
}  // namespace ai

/// A guard, as the server keeps it.
namespace monster {
inline constexpr char kKind[] = "monster";
#define DC_ATTRIBUTES(A)     \
    A(born_x, kFloat)        \
    A(born_y, kFloat)        \
    A(skan_range, kInt64)    \
    A(rule_id, kInt64)       \
    A(type, kInt64)          \
    A(move_interval, kInt64) \
    A(attack_interval, kInt64)
DC_KIND(player, DC_ATTRIBUTES)
#undef DC_ATTRIBUTES
}  // namespace monster

/// The running battle.
namespace battle {
inline constexpr char kKind[] = "battle";
#define DC_ATTRIBUTES(A)      \
    A(type, kInt64)           \
    A(mapid, kInt64)          \
    A(id, kInt64)             \
    A(first_blood, kInt64)    \
    A(start_time, kInt64)     \
    A(end_time, kInt64)       \
    A(game_over, kInt64)      \
    A(start_group_id, kInt64) \
    A(one_score, kInt64)      \
    A(two_score, kInt64)      \
    A(death_count, kInt64)    \
    A(refresh_count, kInt64)  \
    A(match_time, kInt64)     \
    A(map_index, kInt64)      \
    A(boss_killer, kInt64)
DC_KIND(object, DC_ATTRIBUTES)
#undef DC_ATTRIBUTES

/// Each is keyed by object id. The players include guards, towers and bosses.
inline constexpr int kPlayerTable = 0;
inline constexpr int kPropTable = 3;
inline constexpr int kBulletTable = 4;
}  // namespace battle

/// A skill that acts without being cast.
namespace passive_skill {
inline constexpr char kKind[] = "passive_skill";
#define DC_ATTRIBUTES(A) \
    A(skill_id, kInt64)  \
    A(from_id, kInt64)
DC_KIND(object, DC_ATTRIBUTES)
#undef DC_ATTRIBUTES
}  // namespace passive_skill

/// A pick-up.
namespace prop {
inline constexpr char kKind[] = "prop";
#define DC_ATTRIBUTES(A) \
    A(config_id, kInt64) \
    A(battleid, kInt64)  \
    A(rule_id, kInt64)   \
    A(radius, kFloat)
DC_KIND(object, DC_ATTRIBUTES)
#undef DC_ATTRIBUTES
}  // namespace prop

/// An effect on a tank.
namespace buff {
inline constexpr char kKind[] = "buff";
#define DC_ATTRIBUTES(A) \
    A(config_id, kInt64) \
    A(value, kFloat)     \
    A(from, kInt64)      \
    A(target, kInt64)    \
    A(type, kInt64)      \
    A(duration, kInt64)  \
    A(isdebuf, kInt64)   \
    A(level, kInt64)
DC_KIND(no_parent, DC_ATTRIBUTES)
#undef DC_ATTRIBUTES
}  // namespace buff

/// A bullet in flight.
namespace bullet {
inline constexpr char kKind[] = "bullet";
#define DC_ATTRIBUTES(A) \
    A(config_id, kInt64) \
    A(battleid, kInt64)  \
    A(caster, kInt64)    \
    A(target, kInt64)    \
    A(x, kFloat)         \
    A(y, kFloat)         \
    A(angle, kInt64)     \
    A(speed, kFloat)     \
    A(last_tick, kInt64) \
    A(end_x, kFloat)     \
    A(end_y, kFloat)     \
    A(group, kInt64)     \
    A(launch_id, kInt64)
DC_KIND(no_parent, DC_ATTRIBUTES)
#undef DC_ATTRIBUTES
}  // namespace bullet

/// A match being put together.
namespace match {
inline constexpr char kKind[] = "match";
#define DC_ATTRIBUTES(A)         \
    A(noder_id, kInt64, kVisual) \
    A(match_type, kInt64, kVisual)
DC_KIND(no_parent, DC_ATTRIBUTES)
#undef DC_ATTRIBUTES
}  // namespace match

/// A rule by which guards and pick-ups appear.
namespace rule {
inline constexpr char kKind[] = "rule";
#define DC_ATTRIBUTES(A)          \
    A(id, kInt64)                 \
    A(battleid, kInt64)           \
    A(type, kInt64)               \
    A(count, kInt64)              \
    A(refresh_id, kInt64)         \
    A(refresh_layer, String(256)) \
    A(next_refresh_id, kInt64)    \
    A(rest_count, kInt64)
DC_KIND(no_parent, DC_ATTRIBUTES)
#undef DC_ATTRIBUTES
}  // namespace rule

/// A team in its room.
namespace team {
inline constexpr char kKind[] = "team";
#define DC_ATTRIBUTES(A)   \
    A(match_type, kInt64)  \
    A(team_leader, kInt64) \
    A(team_status, kInt64) \
    A(tick, kInt64)        \
    A(id, kInt64)          \
    A(match_type_id, kInt64)
DC_KIND(no_parent, DC_ATTRIBUTES)
#undef DC_ATTRIBUTES
}  // namespace team

#undef DC_KIND
#undef DC_CONSTANT
#undef DC_POSITION
#undef DC_DESCRIBE

}  // namespace dc
