/*
 * Turns single elements of the game mode tables into config records: match types, plots, chapter
 * boxes, expeditions, boss modes and guards. Plain attributes are copied by name, while the packed
 * lists of enemies and boss rewards go through two helpers that split at ";" and then at ",".
 * Where a list is unpacked by a helper, the record also keeps the source text, so the two forms
 * must come from the same attribute. No state is shared between calls, and links such as pre_plot
 * are not resolved here.
 */
#include "Module/Config/Readers.h"

namespace game::config {
namespace {

// "101,3;102,1" gives (101, 3) and (102, 1). A piece with one number is kept and its second value
// is 0, unlike in ReadRewards, where an incomplete piece loses all its values.
std::vector<std::pair<int32_t, int32_t>> ReadEnemies(const XmlRecord& r) {
    std::vector<std::pair<int32_t, int32_t>> enemies;
    for (const std::string& piece : r.Texts("enemys", ";")) {
        const Numbers enemy(piece);
        enemies.emplace_back(enemy.Int(0), enemy.Int(1));
    }
    return enemies;
}

/// A reward that lacks a field keeps its place, with the kind 0.
std::vector<BossModeReward> ReadRewards(const XmlRecord& r, const char* tier) {
    // The argument `tier` is the name of the attribute to read, such as "reward1". "1,1001,5;2,7"
    // gives two rewards: the first with kind 1, id 1001 and count 5, the second left at its
    // defaults because it has two numbers.
    std::vector<BossModeReward> rewards;
    for (const std::string& piece : r.Texts(tier, ";")) {
        const Numbers reward(piece);
        // The entry is added before its numbers are checked, which keeps later rewards at the same
        // index as in the text. The reference holds until the next emplace_back, which may move
        // the elements.
        BossModeReward& read = rewards.emplace_back();
        // Numbers after the third are ignored.
        if (reward.Count() >= 3) read = {.kind = reward.Int(0), .id = reward.Int(1), .count = reward.Int(2)};
    }
    return rewards;
}

}  // namespace

// player_count and revive_count may be written as fractions and are cut towards zero, so "2.5"
// reads as 2. map_list becomes numbers in file order: "3;5;8" gives 3, 5 and 8. The opening and
// closing times stay as text.
oGamematchConfig ReadMatchType(const XmlRecord& r) {
    return {.match_type = r.Int("match_type"),
            .time = r.Int("time"),
            .player_count = r.Truncated("player_count"),
            .waiting = r.Int("waiting"),
            .member_count = r.Int("member_count"),
            .invite_count = r.Int("invite_count"),
            .is_open = r.Int("is_open"),
            .open_time = r.Text("open_time"),
            .close_time = r.Text("close_time"),
            .open_level = r.Int("open_level"),
            .map_list = r.Ints("map_list", ";"),
            .revive_count = r.Truncated("revive_count"),
            .battle_count = r.Int("battle_count"),
            .exp_available = r.Int("exp_available"),
            .intro = r.Text("intro"),
            .teach_res = r.Text("teach_res")};
}

// The attribute "enemys" is read twice, once as text and once by ReadEnemies, so its absence fails
// the check twice. The chapter title stands on the plot itself; CollectChapterTitles later gathers
// one title a chapter.
oPlotConfig ReadPlot(const XmlRecord& r) {
    return {.id = r.Int("id"),
            .plot_title = r.Text("plot_title"),
            .pre_plot = r.Int("pre_plot"),
            .next_plot = r.Int("next_plot"),
            .chapter = r.Int("chapter"),
            .chapter_title = r.Text("chapter_title"),
            .map = r.Int("map"),
            .time = r.Int("time"),
            .enemys = r.Text("enemys"),
            .enemy_list = ReadEnemies(r),
            .reward_first1 = r.Text("reward_first1"),
            .reward_first2 = r.Text("reward_first2"),
            .reward_first3 = r.Text("reward_first3"),
            .use_role = r.Int("use_role"),
            .use_tank = r.Int("use_tank"),
            .tank_level = r.Int("tank_level"),
            .description = r.Text("description"),
            .exp = r.Int("exp"),
            .icon = r.Int("icon")};
}

// The table is keyed by id and not by chapter, so one chapter can have several boxes.
oChapterConfig ReadChapterBox(const XmlRecord& r) {
    return {
        .id = r.Int("id"), .reward = r.Text("reward"), .star_count = r.Int("star_count"), .chapter = r.Int("chapter")};
}

oExpeditionConfig ReadExpedition(const XmlRecord& r) {
    return {.id = r.Int("id"),
            .pre_plot = r.Int("pre_plot"),
            .next_plot = r.Int("next_plot"),
            .enemy_level = r.Int("enemy_level"),
            .reward = r.Text("reward"),
            .enemy_count = r.Int("enemy_count"),
            .player_level = r.Int("player_level"),
            .rank_range = r.Text("rank_range")};
}

// The map is the key of this table, so a second boss mode for the same map is dropped by Load.
// When adding a tier, give the text field and the ReadRewards call the same attribute name, or the
// two forms drift apart.
oBossModeConfig ReadBossMode(const XmlRecord& r) {
    return {.map = r.Int("map"),
            .boss = r.Text("boss"),
            .voice = r.Text("voice"),
            .reward1 = r.Text("reward1"),
            .rewards1 = ReadRewards(r, "reward1"),
            .reward2 = r.Text("reward2"),
            .rewards2 = ReadRewards(r, "reward2"),
            .reward3 = r.Text("reward3"),
            .rewards3 = ReadRewards(r, "reward3"),
            .reward4 = r.Text("reward4"),
            .rewards4 = ReadRewards(r, "reward4"),
            .reward5 = r.Text("reward5"),
            .rewards5 = ReadRewards(r, "reward5"),
            .level = r.Int("level"),
            .low_ten_percent_voice = r.Text("low_ten_percent_voice"),
            .per_ten_percent_voice = r.Texts("per_ten_percent_voice", ";")};
}

// The numbers here go through Low32, so a value beyond 32 bits keeps its lower half, where Int
// would leave the outcome to the 32-bit parser.
oGuardConfig ReadGuard(const XmlRecord& r) {
    return {.guard_id = r.Low32("guard_id"),
            .type = r.Low32("type"),
            .guard_name = r.Text("guard_name"),
            .tank_id = r.Low32("tank_id"),
            .skan_range = r.Low32("skan_range"),
            .level = r.Low32("level"),
            .attack_interval = r.Low32("attack_interval"),
            .move_interval = r.Low32("move_interval"),
            .ai_id = r.Low32("ai_id"),
            .skill_list = r.Text("skill_list"),
            .icon = r.Low32("icon"),
            .move_type = r.Low32("move_type")};
}

}  // namespace game::config
