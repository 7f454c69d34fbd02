/*
 * Turns XML records of the battle tables into config structures, with one reader for each kind of
 * record. The readers keep no state and return by value, so what they give depends only on their
 * arguments. Some fields are worked out instead of copied, such as the bonus text of a skin or the
 * lock time of a skill. ReadTank alone looks into other tables, which means that skills, launchers
 * and bullets must be filled before tanks are read.
 */
#include "Module/Config/Readers.h"
#include "Proto/Common.pb.h"
#include "Public/MultiSys.h"
#include "Public/Tools.h"

namespace game::config {
namespace {

constexpr int32_t kNoBonus = -1;
constexpr int32_t kHitPointBonus = 0;
constexpr int32_t kAttackBonus = 1;

// Kind -1 gives "None" whatever the amount, 0 with 50 gives "+50 HP", and an unknown kind gives an
// empty text.
std::string BonusText(int32_t kind, int32_t amount) {
    switch (kind) {
        case kNoBonus: return "None";
        case kHitPointBonus: return tools::Format("+%d HP", amount);
        case kAttackBonus: return tools::Format(" +%d Attack", amount);
        default: return {};
    }
}

/// Follows the normal attack to its bullet, for the gun to aim ahead of a moving target.
void LookUpAttack(oTankConfig& tank, const Tables& tables) {
    // A missing link anywhere in the chain ends the search, and the tank is still returned, with
    // its bullet speed left at the default.
    const oSkillConfig* attack = tables.skills.Find(tank.attack);
    if (!TCHECK(attack)) return;
    // Set before the bullet is found, so it can be true without a speed; Tank::AimPoint therefore
    // tests both.
    tank.lead_target = attack->type == eSkillType::orientation;
    // An attack without launchers is accepted quietly, and front() must not be reached with an
    // empty list.
    if (attack->launchers.empty()) return;
    // Only the first launcher counts, even if the attack has several with different bullets.
    const oLauncherConfig* launcher = tables.launchers.Find(attack->launchers.front());
    if (!TCHECK(launcher)) return;
    const oBulletConfig* bullet = tables.bullets.Find(launcher->bulletid);
    if (!TCHECK(bullet)) return;
    tank.attack_bullet_speed = static_cast<float>(bullet->speed);
}

}  // namespace

oRoleConfig ReadRole(const XmlRecord& r) {
    // Designated initialisers have to follow the order in which the structure declares its
    // members, here and in the other readers, so a field cannot be moved in one place alone.
    return {.tank_id = r.Int("tank_id"),
            .name = r.Text("name"),
            .goods_id = r.Int("goods_id"),
            .skin_default = r.Int("skin_default"),
            .description = r.Text("description"),
            .skins = r.Ints("skin", ","),
            .resource = r.Int("resource"),
            .skill1 = r.Int("skill1"),
            .skill2 = r.Int("skill2"),
            .skill3 = r.Int("skill3"),
            .icon = r.Int("icon"),
            .voice = r.Text("voice"),
            .trial_icon = r.Int("trial_icon"),
            .gain_description = r.Text("gain_description")};
}

oSkinConfig ReadSkin(const XmlRecord& r) {
    // One attribute holds two numbers, the kind of bonus and its amount. With 1 and 20 the record
    // gets the text " +20 Attack", kind 1 and amount 20.
    const Numbers bonus(r.Text("value"));
    return {.skin_id = r.Int("skin_id"),
            .description = r.Text("description"),
            .tank_id = r.Int("tank_id"),
            .goods_id = r.Int("goods_id"),
            .skin_name = r.Text("skin_name"),
            .icon = r.Int("icon"),
            .gain_description = r.Text("gain_description"),
            .trial_icon = r.Int("trial_icon"),
            .value_text = BonusText(bonus.Int(0), bonus.Int(1)),
            .value_kind = bonus.Int(0),
            .value_amount = bonus.Int(1)};
}

oTankConfig ReadTank(const XmlRecord& r, const Tables& tables) {
    // The members lead_target and attack_bullet_speed are not named in this list; they start at
    // their defaults and are filled in by LookUpAttack.
    oTankConfig tank{.tank_id = r.Int("tank_id"),
                     .period = r.Int("period"),
                     .radius = r.Float("radius"),
                     .next_id = r.Int("next_id"),
                     .base_hp = r.Int("base_hp"),
                     .level_hp = r.Int("level_hp"),
                     .base_attack = r.Int("base_attack"),
                     .level_attack = r.Int("level_attack"),
                     .armor = r.Int("armor"),
                     .attack_range = r.Int("attack_range"),
                     .speed = r.Truncated("speed"),
                     .sight_range = r.Int("sight_range"),
                     .exp = r.Int("exp"),
                     .buff_id = r.Int("buff_id"),
                     .resource = r.Int64("resource"),
                     .attack = r.Int("attack"),
                     .dead_effect = r.Int("dead_effect"),
                     .wheel_print = r.Int("wheel_print"),
                     .dead_sound = r.Text("dead_sound"),
                     .hp_board_bias = static_cast<float>(r.Int("hp_board_bias")),
                     .hp_board_available = r.Int("hp_board_available")};
    // Comes after the initialisation because it starts from tank.attack.
    LookUpAttack(tank, tables);
    return tank;
}

oSkillConfig ReadSkill(const XmlRecord& r) {
    // A lock time of -1 is stored as 0; other values, 500 for instance, stay as they are.
    const int32_t lockTime = r.Int("lock_time");
    return {.skill_id = r.Int64("skill_id"),
            .type = r.Low32("type"),
            .cd = r.Int("cd"),
            .cast_range = r.Int("cast_range"),
            .skill_range = r.Int("skill_range"),
            .target_type = r.Int("target_type"),
            .views = r.Ids("views"),
            .launchers = r.Ids("launchers"),
            .target_buff = r.Ids("target_buff"),
            .self_buff = r.Ids("self_buff"),
            .energy_cost = r.Low32("energy_cost"),
            .icon = r.Int64("icon"),
            .description = r.Text("description"),
            .sound = r.Text("sound"),
            .move = r.Low32("move"),
            .lock_time = lockTime == -1 ? 0 : lockTime};
}

oSkillViewConfig ReadSkillView(const XmlRecord& r) {
    // For track_clean any number but 0 counts as true.
    return {.id = r.Int64("id"),
            .type = r.Low32("type"),
            .resourceid = r.Int("resourceid"),
            .recover_time = r.Int("recover_time"),
            .action = r.Text("action"),
            .track_clean = r.Int("track_clean") != 0};
}

oLauncherConfig ReadLauncher(const XmlRecord& r) {
    // Both attributes carry a pair, x first and then y: the numbers 10 and 5 in x_y_rand give
    // x_rand 10 and y_rand 5.
    const Numbers scatter(r.Text("x_y_rand"));
    const Numbers offset(r.Text("x_y"));
    return {.id = r.Int64("id"),
            .bulletid = r.Int64("bulletid"),
            .wave = r.Low32("wave"),
            .count = r.Low32("count"),
            .delay = r.Low32("delay"),
            .interval = r.Low32("interval"),
            .x_rand = scatter.Int(0),
            .y_rand = scatter.Int(1),
            .x = offset.Int(0),
            .y = offset.Int(1),
            .angle_rand = r.Low32("angle_rand"),
            .angle = r.Low32("angle"),
            .launch_type = r.Low32("launch_type")};
}

oBulletConfig ReadBullet(const XmlRecord& r) {
    // Here buff_id is a list and is read with Ids, while ReadBuff takes the attribute of the same
    // name as a single number. The speed is what LookUpAttack copies into the tank.
    return {.id = r.Int("id"),
            .trajectory = r.Int("trajectory"),
            .res = r.Int("res"),
            .trailing_effect = r.Int("trailing_effect"),
            .speed = r.Int("speed"),
            .trace_inteval = r.Int("trace_inteval"),
            .turning_angle = r.Int("turning_angle"),
            .hit_effect = r.Int("hit_effect"),
            .hit_effect_type = r.Int("hit_effect_type"),
            .hit_sound = r.Text("hit_sound"),
            .exam_interval = r.Int("exam_interval"),
            .track_delay = r.Int("track_delay"),
            .buff_ids = r.Ids("buff_id")};
}

oBuffConfig ReadBuff(const XmlRecord& r) {
    // Tank::InsertBuff compares the effect with kNoResource and shows nothing when they are equal.
    return {.buff_id = r.Int("buff_id"),
            .buff_type = r.Int("buff_type"),
            .description = r.Text("description"),
            .effect = r.Int("effect"),
            .icon = r.Int("icon")};
}

oProp ReadProp(const XmlRecord& r) {
    // The folder is put before every sound, so "hit.mp3" becomes "audio/hit.mp3". A record with an
    // empty sound ends up with "audio/", so a test for emptiness cannot tell that it has none.
    return {.id = r.Low32("id"),
            .res = r.Low32("res"),
            .effect = r.Low32("effect"),
            .sound = r.Text("sound").insert(0, "audio/")};
}

oResourcesConfig ReadResource(const XmlRecord& r) {
    // The attribute actionname may be absent: Has is asked first, and the field is then left
    // empty.
    return {.id = r.Int64("id"),
            .type = r.Low32("type"),
            .res = r.Text("res"),
            .actionname = r.Has("actionname") ? r.Text("actionname") : "",
            .loop = r.Bool("loop"),
            .zorder = r.Int("zorder")};
}

oMapConfig ReadMap(const XmlRecord& r) {
    return {.id = r.Int("id"), .map_id = r.Int("map_id"), .bgm = r.Text("bgm")};
}

oLevelConfig ReadBattleLevel(const XmlRecord& r) {
    return {.ingame_level = r.Int("ingame_level"),
            .period = r.Int("period"),
            .exp_total = r.Int("exp_total"),
            .exp_deviation = r.Int("exp_deviation"),
            .exp_meat = r.Int("exp_meat"),
            .revive_level = r.Int("revive_level"),
            .hunter_weight = r.Int("hunter_weight")};
}

oRefreshRule ReadRefreshRule(const XmlRecord& r) {
    // Despite its plural name, ids is read as one number.
    return {.refresh_id = r.Int("refresh_id"),
            .type = r.Int("type"),
            .interval = r.Int("interval"),
            .refresh_count = r.Int("refresh_count"),
            .ids = r.Int("ids"),
            .count = r.Int("count")};
}

}  // namespace game::config
