/*
 * Loads the battle's tables once and turns the ids in them into pointers between records. Each
 * table is read after those it points at: weapons first, then units, then places. The pointers
 * stay good because the indexes are maps, whose records do not move when others are added, and
 * because a catalog cannot be copied. Evolved and AttributeIndex answer questions from the loaded
 * data afterwards.
 */
#include "server/battle/world/Catalog.h"

#include "server/tables/Table.h"

namespace server::battle {
namespace {

namespace fs = std::filesystem;

constexpr int kGuardRule = 1;
// Ends the recursion of ReadAttributes when parents form a circle.
constexpr int kMaxKindDepth = 16;

// When a key appears twice the first record stays, since emplace does not overwrite. The reader
// still runs for the second one, so a bad reference in it throws all the same.
template <typename T, typename Read>
void Fill(Index<T>& index, const fs::path& resources, const char* table, const char* key, Read read) {
    for (const Record& record : Table(resources, table, key)) index.emplace(record.Int(key), read(record));
}

// Ids of zero or less mean no record and are left out, so the result can be shorter than the list.
// A positive id that is unknown throws. Order and repeats are kept, and the pointers lead into the
// index itself, which must outlive them.
template <typename T>
std::vector<const T*> Resolve(const Index<T>& index, const std::vector<int>& ids) {
    std::vector<const T*> records;
    for (const int id : ids)
        if (id > 0) records.push_back(&index[id]);
    return records;
}

// Anything but exactly two numbers, an empty field included, gives a zero vector.
Vec Pair(const Record& record, const char* name) {
    const std::vector<int> numbers = record.Ints(name);
    return numbers.size() == 2 ? Vec{static_cast<float>(numbers[0]), static_cast<float>(numbers[1])} : Vec{};
}

// A rule without exactly two numbers has no cell, which differs from having the cell 0, 0.
std::optional<Cell> CellOf(const Record& rule) {
    const std::vector<int> numbers = rule.Ints("cell");
    if (numbers.size() != 2) return std::nullopt;
    return Cell{numbers[0], numbers[1]};
}

}  // namespace

// The order matters: units point at skills and buffs, and places point at guards and pick-ups. A
// reference to a table that is not yet filled would throw.
Catalog::Catalog(const fs::path& resources) {
    ReadWeapons(resources);
    ReadUnits(resources);
    ReadPlaces(resources);
    ReadAttributes(resources, "player", 0);
}

// Goes from the innermost records outwards: buffs, the bullets that carry them, launchers that
// fire bullets, and skills that use launchers and buffs. A new reference must point at a table
// filled further up.
void Catalog::ReadWeapons(const fs::path& resources) {
    Fill(buffs, resources, "buff", "buff_id", [](const Record& r) {
        return BuffKind{.id = r.Int("buff_id"),
                        .type = static_cast<eBuffType>(r.Int("buff_type")),
                        .value = r.Float("value"),
                        .durationMs = r.Int("duration"),
                        .reflect = r.Float("reflect")};
    });
    Fill(bullets, resources, "bullet", "id", [this](const Record& r) {
        return BulletKind{.id = r.Int("id"),
                          .trajectory = static_cast<eBulletType>(r.Int("trajectory")),
                          .speed = r.Float("speed"),
                          .damage = r.Float("damage"),
                          .radius = r.Float("radius"),
                          .damageType = static_cast<eDamageType>(r.Int("damage_type")),
                          .pierces = r.Int("pierce") != 0,
                          .buffs = Resolve(buffs, r.Ints("buff_id")),
                          .homingDelayMs = r.Int("track_delay"),
                          .homingIntervalMs = r.Int("trace_inteval"),
                          .homingTurn = r.Int("turning_angle")};
    });
    // Unlike the lists that go through Resolve, the single bullet is required. An id of 0 throws
    // here unless the table has such a record.
    Fill(launchers, resources, "launcher", "id", [this](const Record& r) {
        return Launcher{.bullet = &bullets[r.Int("bulletid")],
                        .origin = static_cast<Launcher::Origin>(r.Int("launch_type")),
                        .waves = r.Int("wave"),
                        .intervalMs = r.Int("interval"),
                        .delayMs = r.Int("delay"),
                        .count = r.Int("count"),
                        .fanAngle = r.Int("angle"),
                        .angleSpread = r.Int("angle_rand"),
                        .offset = Pair(r, "x_y"),
                        .scatter = Pair(r, "x_y_rand")};
    });
    // A negative lock time becomes 0, so Pay never sets a lock that ends before the cast.
    Fill(skills, resources, "skill", "skill_id", [this](const Record& r) {
        return Skill{.id = r.Int("skill_id"),
                     .type = static_cast<eSkillType>(r.Int("type")),
                     .cooldownMs = r.Int("cd"),
                     .lockMs = std::max(r.Int("lock_time"), 0),
                     .energy = r.Int("energy_cost"),
                     .reach = r.Float("cast_range"),
                     .dash = r.Float("move"),
                     .harms = r.Int("target_type") == 0,
                     .launchers = Resolve(launchers, r.Ints("launchers")),
                     .targetBuffs = Resolve(buffs, r.Ints("target_buff")),
                     .selfBuffs = Resolve(buffs, r.Ints("self_buff"))};
    });
}

void Catalog::ReadUnits(const fs::path& resources) {
    // The basic attack must exist. The next stage is kept as a plain id, since it may stand
    // further down in this same table, and is looked up only in Evolved.
    Fill(bodies, resources, "tank", "tank_id", [this](const Record& r) {
        return Body{.id = r.Int("tank_id"),
                    .stage = r.Int("period"),
                    .nextId = r.Int("next_id"),
                    .baseHp = r.Int("base_hp"),
                    .levelHp = r.Int("level_hp"),
                    .baseAttack = r.Int("base_attack"),
                    .levelAttack = r.Int("level_attack"),
                    .armor = r.Int("armor"),
                    .attack = &skills[r.Int("attack")],
                    .attackRange = r.Float("attack_range"),
                    .speed = r.Float("speed"),
                    .radius = r.Float("radius"),
                    .exp = r.Int("exp"),
                    .spoils = Resolve(buffs, r.Ints("buff_id"))};
    });
    // Empty places among the three skills are dropped, so a tank may have fewer and a skill's
    // position in the list need not match its column.
    Fill(skillsOfTanks, resources, "role", "tank_id", [this](const Record& r) {
        return Resolve(skills, {r.Int("skill1"), r.Int("skill2"), r.Int("skill3")});
    });
    Fill(pickUps, resources, "prop", "id", [this](const Record& r) {
        return PickUpKind{.id = r.Int("id"),
                          .heal = r.Float("heal"),
                          .energy = r.Int("energy"),
                          .exp = r.Int("exp"),
                          .score = r.Int("score"),
                          .buffs = Resolve(buffs, r.Ints("buff_id"))};
    });
    // Needs bodies, skills and pick-ups, so it comes after all of them.
    Fill(guards, resources, "guard", "guard_id", [this](const Record& r) {
        return GuardKind{.id = r.Int("guard_id"),
                         .type = static_cast<ePlayerType>(r.Int("type")),
                         .name = r.Text("guard_name"),
                         .body = &bodies[r.Int("tank_id")],
                         .level = r.Int("level"),
                         .temper = static_cast<GuardKind::Temper>(r.Int("ai_id")),
                         .drives = r.Int("move_type") != 0,
                         .sight = r.Float("skan_range"),
                         .attackIntervalMs = r.Int("attack_interval"),
                         .moveIntervalMs = r.Int("move_interval"),
                         .skills = Resolve(skills, r.Ints("skill_list")),
                         .score = r.Int("score"),
                         .drops = Resolve(pickUps, r.Ints("drops")),
                         .dropChance = r.Float("drop_chance")};
    });
    // Holds no references, so its place in the order is free.
    Fill(levels, resources, "ingame_level", "ingame_level", [](const Record& r) {
        return Level{.stage = r.Int("period"),
                     .expToNext = r.Int("exp_deviation"),
                     .killExp = r.Int("exp_meat"),
                     .killScore = r.Int("hunter_weight"),
                     .reviveLevel = r.Int("revive_level")};
    });
}

void Catalog::ReadPlaces(const fs::path& resources) {
    Fill(refreshRules, resources, "refresh_rule", "refresh_id", [this](const Record& r) {
        // The same column holds a guard's id or a pick-up's, depending on the type. Just one of
        // the two pointers is set, and the other stays null.
        const bool isGuard = r.Int("type") == kGuardRule;
        return RefreshRule{.id = r.Int("refresh_id"),
                           .guard = isGuard ? &guards[r.Int("ids")] : nullptr,
                           .pickUp = isGuard ? nullptr : &pickUps[r.Int("ids")],
                           .count = r.Int("count"),
                           .intervalMs = r.Int("interval"),
                           .runs = r.Int("refresh_count"),
                           .perTeam = r.Int("per_team") != 0,
                           .distance = r.Float("distance"),
                           .cell = CellOf(r)};
    });
    // Maps are found by the record's id, but the file is named after another column, so several
    // maps may share one file. A map_id of 7 gives map/7.tmx. Only the path is made here, and
    // nothing is opened.
    Fill(mapFiles, resources, "map", "id",
         [&](const Record& r) { return resources / "map" / (std::to_string(r.Int("map_id")) + ".tmx"); });

    // The guides of the four screen shapes differ only in where they show things.
    for (const Record& guide : ReadXml(resources / "config/novice_ingame.xml").children) {
        std::vector<int> ids;
        for (const Record& step : guide.children) ids.push_back(step.Int("refresh_rule"));
        // The first guide for a story level stays, and later ones with the same id change nothing.
        // Steps that name no rule are skipped by Resolve.
        guideRules.emplace(guide.Int("plot_id"), Resolve(refreshRules, ids));
    }
}

// Numbers the attributes in the order in which they are met, with those of the parent before the
// kind's own. If the ancestors declare three, they get 0 to 2 and the kind's first new one gets 3.
// The order of entries in the files therefore decides the numbers.
void Catalog::ReadAttributes(const fs::path& resources, const std::string& kind, int depth) {
    // The first kind has depth 0, so up to 16 ancestors are allowed.
    if (depth > kMaxKindDepth) throw std::runtime_error("the object kind " + kind + " is its own ancestor");
    const Record layout = ReadXml(resources / "dccenter/object" / (kind + ".xml"));
    if (!layout.Text("parent").empty()) ReadAttributes(resources, layout.Text("parent"), depth + 1);
    // The size of the map before the insertion is the next free number. A name that an ancestor
    // already declared keeps its number and uses up no new one.
    for (const Record& entry : layout.children)
        if (entry.element == "attribute")
            m_attributes.emplace(entry.Text("name"), static_cast<int>(m_attributes.size()));
}

// Follows the chain of next ids once for each stage that the level is ahead. From stage 1 to a
// level of stage 3 it takes two steps, or fewer when the chain ends early. A tank already at or
// past that stage is returned unchanged, and a level without a record throws.
const Body& Catalog::Evolved(const Body& first, int level) const {
    const Body* body = &first;
    for (int stage = first.stage; stage < levels[level].stage && body->nextId > 0; ++stage)
        body = &bodies[body->nextId];
    return *body;
}

// Throws for an unknown name, so a caller never gets a made-up number. The map's transparent
// comparison allows the search without building a string.
int Catalog::AttributeIndex(std::string_view name) const {
    const auto found = m_attributes.find(name);
    if (found == m_attributes.end()) throw std::runtime_error("player.xml has no attribute " + std::string(name));
    return found->second;
}

}  // namespace server::battle
