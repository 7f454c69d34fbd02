/*
 * Checks the built game tables against each other and against the built pictures, skeletons and
 * sounds. Two views of the data are used: m_tables, loaded the way the game loads it, and the raw
 * records, which also show attributes and duplicates that the loaded form may not. Lists of links
 * state which attribute points to which table, and ForEachPiece walks their values and hands each
 * one to a check. A new table or attribute is usually covered by adding a row to kKeys, kLinks or
 * kRewards.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "Module/Config/TableFile.h"
#include "Module/Config/Tables.h"
#include "engine/scene/SkeletonData.h"
#include "tests/Classes/support/FailedChecks.h"
#include "tests/support/Paths.h"

namespace game::config {
namespace {

// The attribute that holds a record's own id, by table. A table needs an entry here before it can
// be the target of a link, since IdsOf looks it up with at(), which throws for an unknown name.
const std::map<std::string, const char*> kKeys = {{"buff", "buff_id"},
                                                  {"bullet", "id"},
                                                  {"chip", "chip_id"},
                                                  {"expedition", "id"},
                                                  {"guard", "guard_id"},
                                                  {"head_board", "id"},
                                                  {"ingame_level", "ingame_level"},
                                                  {"launcher", "id"},
                                                  {"map", "id"},
                                                  {"plot", "id"},
                                                  {"prop", "id"},
                                                  {"random_chip", "chip_id"},
                                                  {"rank", "rank_id"},
                                                  {"refresh_rule", "refresh_id"},
                                                  {"resources", "id"},
                                                  {"role", "tank_id"},
                                                  {"shop", "goods_id"},
                                                  {"skill", "skill_id"},
                                                  {"skill_view", "id"},
                                                  {"skin", "skin_id"},
                                                  {"slot", "slot_id"},
                                                  {"tank", "tank_id"},
                                                  {"account", "account_level"}};

/// Attributes of `table` that hold ids of `target`. They are read from the files, so the server's are covered too.
struct Link {
    // Name of the table that holds the attributes; its file and its record elements go by the same
    // name.
    const char* table;
    std::vector<const char*> attributes;
    // Null where the attributes name files and not records, as in the list of sounds.
    const char* target;
};

// One attribute may hold several ids, and a negative id stands for none. Roles are keyed by
// tank_id, so a skin's tank_id is looked up among the roles, while a role's own tank_id must also
// exist among the tanks.
const Link kLinks[] = {
    {"account", {"unlock_param"}, "slot"},
    {"boss_mode", {"boss"}, "guard"},
    {"boss_mode", {"map"}, "map"},
    {"buff", {"effect", "icon"}, "resources"},
    {"bullet", {"buff_id"}, "buff"},
    {"bullet", {"res", "trailing_effect", "hit_effect"}, "resources"},
    {"chip", {"icon"}, "resources"},
    {"chip", {"next_id"}, "chip"},
    {"expedition", {"enemies"}, "guard"},
    {"expedition", {"player_level", "enemy_level"}, "ingame_level"},
    {"expedition", {"pre_plot", "next_plot"}, "expedition"},
    {"expedition", {"rank_range"}, "rank"},
    {"gamematch", {"map_list"}, "map"},
    {"gamematch", {"open_level"}, "account"},
    {"gamematch", {"refresh_rules"}, "refresh_rule"},
    {"gamematch", {"start_level"}, "ingame_level"},
    {"gamematch", {"teach_res"}, "resources"},
    {"guard", {"drops"}, "prop"},
    {"guard", {"icon"}, "resources"},
    {"guard", {"skill_list"}, "skill"},
    {"guard", {"tank_id"}, "tank"},
    {"head_board", {"res"}, "resources"},
    {"ingame_level", {"revive_level"}, "ingame_level"},
    {"launcher", {"bulletid"}, "bullet"},
    {"plot", {"icon"}, "resources"},
    {"plot", {"map"}, "map"},
    {"plot", {"pre_plot", "next_plot"}, "plot"},
    {"plot", {"tank_level", "enemy_level"}, "ingame_level"},
    {"plot", {"use_role"}, "role"},
    {"plot", {"use_tank"}, "tank"},
    {"prop", {"buff_id"}, "buff"},
    {"prop", {"res", "effect"}, "resources"},
    {"random_chip", {"chip_list"}, "chip"},
    {"random_chip", {"icon"}, "resources"},
    {"rank", {"init_rank"}, "rank"},
    {"role", {"goods_id"}, "shop"},
    {"role", {"resource", "icon", "trial_icon"}, "resources"},
    {"role", {"skill1", "skill2", "skill3"}, "skill"},
    {"role", {"skin_default", "skin"}, "skin"},
    {"role", {"tank_id"}, "tank"},
    {"rookie_reward", {"icon"}, "resources"},
    {"sign", {"icon"}, "resources"},
    {"skill", {"icon"}, "resources"},
    {"skill", {"launchers"}, "launcher"},
    {"skill", {"target_buff", "self_buff"}, "buff"},
    {"skill", {"views"}, "skill_view"},
    {"skill_view", {"resourceid"}, "resources"},
    {"skin", {"goods_id"}, "shop"},
    {"skin", {"icon", "trial_icon"}, "resources"},
    {"skin", {"tank_id"}, "role"},
    {"slot", {"pre_slot"}, "slot"},
    {"slot", {"slot_unlock", "slot_locked", "slot_unlockable"}, "resources"},
    {"tank", {"attack"}, "skill"},
    {"tank", {"buff_id"}, "buff"},
    {"tank", {"next_id"}, "tank"},
    {"tank", {"resource", "dead_effect", "wheel_print"}, "resources"},
    {"treasure", {"normal_chip_id", "super_chip_id"}, "random_chip"},
};

/// Attributes that hold rewards, with the table in which their screen looks a chip up.
const Link kRewards[] = {
    {"active", {"reward"}, "random_chip"},
    {"boss_mode", {"reward1", "reward2", "reward3", "reward4", "reward5"}, "random_chip"},
    {"chapter", {"reward"}, "chip"},
    {"expedition", {"reward"}, "random_chip"},
    {"plot", {"reward_first1", "reward_first2", "reward_first3"}, "chip"},
    {"rank", {"season_reward"}, "random_chip"},
    {"sign", {"reward"}, "random_chip"},
    {"task", {"reward"}, "chip"},
};

// Compared directly with the type number of a resource, so the order matters: 0 is a picture, 1 a
// skeleton, 2 particles.
enum ResourceType { kPicture, kSkeleton, kParticles };

// Expects rather than asserts, so one run lists all the missing files.
void ExpectBuilt(const std::string& file) {
    EXPECT_TRUE(is_regular_file(test::BuildDir() / "res" / file)) << file;
}

/// Has no bones, skins or animations when its files are missing or broken.
engine::SkeletonData BuiltSkeleton(const oResourcesConfig& resource) {
    // The table gives the path without an extension; the skeleton and its atlas lie side by side
    // under the same name.
    const std::string path = test::BuildDir() / "res" / resource.res;
    return engine::SkeletonData::parse(resource.res, test::ReadFile(path + ".json"), test::ReadFile(path + ".atlas"))
        .value_or(engine::SkeletonData{});
}

/// Whether one of a skeleton's bones or animations has that name.
bool HasNamed(const auto& items, const std::string& name) {
    return std::ranges::any_of(items, [&](const auto& item) { return item.name == name; });
}

// The test framework builds a new fixture for each test, so the tables are loaded anew each time
// and the cache of ids lasts for one test.
class ShippedTables : public testing::Test {
protected:
    // Reads the raw file and visits the children of its root that are named like the table.
    void ForEachRecord(const char* table, const std::function<void(const XmlRecord&)>& visit) {
        ReadTableFile(m_assets, table, "%s", [&](const XmlRecord& root) {
            for (const XmlRecord& record : root.ChildElements(table)) visit(record);
        });
    }

    // Reads a table's ids on first use and keeps them. The multiset holds a repeated id twice,
    // which is what lets ExpectId tell a duplicate from a single record. The returned reference
    // stays valid while other tables are added, because a map does not move its entries.
    const std::multiset<int>& IdsOf(const char* table) {
        auto& ids = m_ids[table];
        if (ids.empty()) ForEachRecord(table, [&](const XmlRecord& r) { ids.insert(r.Int(kKeys.at(table))); });
        return ids;
    }

    /// Also fails for an id that two records share.
    void ExpectId(const char* table, int id) { EXPECT_EQ(IdsOf(table).count(id), 1U) << table << " " << id; }

    // The kind decides where the id is looked up. Kinds 1 and 2 have a count but no record, hence
    // the null. For kind 3 the table depends on the caller: a reward in "plot" means a chip, one
    // in "sign" a random_chip.
    void ExpectReward(int kind, int id, int count, const char* chipTable) {
        const std::map<int, const char*> tables = {{1, nullptr}, {2, nullptr}, {3, chipTable}, {4, "role"},
                                                   {5, "skin"},  {6, "role"},  {7, "skin"},    {10, "head_board"}};
        // Leaves this function for an unknown kind, so the at() below cannot throw. The caller
        // goes on with its next reward.
        ASSERT_TRUE(tables.contains(kind)) << "reward kind " << kind;
        if (tables.at(kind)) ExpectId(tables.at(kind), id);
        EXPECT_GT(count, 0);
    }

    /// Visits every piece, between the ";", of every attribute of the link.
    void ForEachPiece(const Link& link, const std::function<void(const std::string&)>& visit) {
        for (const char* attribute : link.attributes) {
            // Names the file and the attribute in any failure reported from inside visit, which
            // itself sees only the bare text.
            SCOPED_TRACE(std::string(link.table) + ".xml, " + attribute);
            int pieces = 0;
            ForEachRecord(link.table, [&](const XmlRecord& r) {
                // An attribute may be absent from some records; that is no failure as long as
                // another record has it.
                if (!r.Has(attribute)) return;
                for (const std::string& piece : r.Texts(attribute, ";")) {
                    visit(piece);
                    ++pieces;
                }
            });
            // Guards the lists themselves. A misspelt or renamed attribute would otherwise match
            // nothing, and the test would pass without having checked anything.
            EXPECT_GT(pieces, 0);
        }
    }

    // Must stay above m_tables, whose initialiser uses it; members are built in the order in which
    // they are declared.
    const std::string m_assets = test::BuildDir() / "res/";
    // Also declared before m_tables, so that it already exists while the tables load.
    test::FailedChecks m_checks;
    const Tables m_tables = LoadTables(m_assets, "normal/");
    std::map<std::string, std::multiset<int>> m_ids;
};

TEST_F(ShippedTables, LoadWithoutAFailedCheckInEveryScreenShape) {
    for (const char* root : {"normal/", "ipad/", "iphonex/", "android/"}) {
        // Comparing with the count of raw records reveals a role that was dropped on loading, or
        // two that share an id and were merged.
        EXPECT_EQ(LoadTables(m_assets, root).roles.size(), IdsOf("role").size());
    }
    ForEachRecord("tips", [](const XmlRecord& r) { EXPECT_NE(r.Text("content"), ""); });
}

// Most links are plain lists of ids and run through kLinks. The loops after it handle targets that
// depend on a type or that are reached through the loaded form.
TEST_F(ShippedTables, EveryIdPointsAtARecord) {
    for (const Link& link : kLinks) {
        ForEachPiece(link, [&](const std::string& piece) {
            std::vector<std::string> ids;
            // ForEachPiece has already split at ";", so "3,5;7" arrives as "3,5" and then "7", and
            // the ids 3, 5 and 7 are each checked.
            tools::SplitString(piece, ",", ids);
            for (const std::string& id : ids) {
                // A negative id means no target. Text that does not begin with a number makes stoi
                // throw, which fails the test as well.
                if (std::stoi(id) >= 0) ExpectId(link.target, std::stoi(id));
            }
        });
    }
    for (const auto& [id, goods] : m_tables.shop) {
        // Types 1, 2 and 3 select chip, role and skin. Another type, 0 included, lies outside the
        // array, and at() throws.
        ExpectId(std::array{"chip", "role", "skin"}.at(goods.goods_type - 1), goods.id);
    }
    // A rule names one record: a guard for type 1, a prop for the rest.
    for (const auto& [id, rule] : m_tables.refreshRules) ExpectId(rule.type == 1 ? "guard" : "prop", rule.ids);
    for (const auto& [id, plot] : m_tables.plots) {
        // The first of each pair is the guard's id; the count does not matter here.
        for (const auto& [guard, count] : plot.enemy_list) ExpectId("guard", guard);
    }
    for (const auto& [id, box] : m_tables.chapterBoxes) {
        EXPECT_TRUE(m_tables.plots.chapter_titles.contains(box.chapter)) << "box " << id;
    }
    for (const auto& [id, guide] : m_tables.battleGuide) {
        // The battle guide is keyed by the plot it belongs to, so its own id must be that of a
        // plot.
        ExpectId("plot", id);
        for (const oNoviceBattleStep& step : guide.steps) {
            // Zero or less means that the step refreshes nothing.
            if (step.refresh_rule > 0) ExpectId("refresh_rule", step.refresh_rule);
        }
    }
}

TEST_F(ShippedTables, EveryRewardCanBeShown) {
    for (const Link& link : kRewards) {
        ForEachPiece(link, [&](const std::string& piece) {
            // The first three numbers of a piece are kind, id and count.
            const Numbers reward(piece);
            ExpectReward(reward.Int(0), reward.Int(1), reward.Int(2), link.target);
        });
    }
    // This table spreads one reward over three attributes instead of packing it into one, so it
    // cannot be a row of kRewards.
    ForEachRecord("rookie_reward", [&](const XmlRecord& r) {
        ExpectReward(r.Int("reward"), r.Int("reward_id"), r.Int("count"), "random_chip");
    });
}

// Some relations are written down on both sides. Following one side and coming back must lead to
// the record where the walk began.
TEST_F(ShippedTables, TablesThatRepeatEachOtherAgree) {
    for (const auto& [id, role] : m_tables.roles) {
        // A negative goods_id marks a role that the shop does not sell.
        if (role.goods_id >= 0) {
            EXPECT_EQ(m_tables.shop.at(role.goods_id).id, id);
        }
        // Each skin a role lists has to name that same role as its wearer.
        for (const int skin : role.skins) EXPECT_EQ(m_tables.skins.at(skin).tank_id, id);
    }
    for (const auto& [id, skin] : m_tables.skins) {
        if (skin.goods_id < 0) continue;
        EXPECT_EQ(m_tables.shop.at(skin.goods_id).id, id);
    }
    for (const auto& [id, slot] : m_tables.slots) {
        // Slots of level 1 need no account level that announces them. For higher levels the record
        // names a single slot, so two slots cannot share such a level.
        if (slot.unlock_level == 1) continue;
        EXPECT_EQ(m_tables.accountLevels.at(slot.unlock_level).unlock_param, id);
    }
}

// These effects are taken away when their animation ends, so a looping skeleton would stay for
// good, and a picture or particles have no such end.
TEST_F(ShippedTables, EffectsThatRemoveThemselvesAreSkeletonsThatEnd) {
    for (const Link& link : {Link{"bullet", {"hit_effect"}, "resources"}, Link{"prop", {"effect"}, "resources"},
                             Link{"tank", {"dead_effect"}, "resources"}}) {
        ForEachPiece(link, [&](const std::string& id) {
            const oResourcesConfig* effect = m_tables.resources.Find(std::stoi(id));
            // An id without a record passes here, as -1 does for no effect. Ids that should exist
            // but do not are caught by the test of the links, which lists the same three
            // attributes.
            EXPECT_TRUE(!effect || (effect->type == kSkeleton && !effect->loop)) << id;
        });
    }
}

TEST_F(ShippedTables, EveryResourceAndRankHasItsFiles) {
    for (const auto& [id, resource] : m_tables.resources) {
        // Pictures, skeletons and particles all need an image; the other files depend on the type.
        ExpectBuilt(resource.res + ".png");
        if (resource.type == kParticles) ExpectBuilt(resource.res + ".plist");
        if (resource.type != kSkeleton) continue;
        // A skeleton that cannot be read comes back empty, so this one check covers missing files,
        // broken files and a wrong animation name.
        EXPECT_TRUE(HasNamed(BuiltSkeleton(resource).animations, resource.actionname)) << resource.res;
    }
    for (const auto& [id, rank] : m_tables.ranks) ExpectBuilt("ui/rank/" + rank.icon + ".png");
}

/// A sound that is not there is only silent, so nothing else would notice it.
TEST_F(ShippedTables, EverySoundATableNamesIsBuilt) {
    const Link sounds[] = {{"tank", {"dead_sound"}, nullptr},
                           {"skill", {"sound"}, nullptr},
                           {"bullet", {"hit_sound"}, nullptr},
                           {"prop", {"sound"}, nullptr},
                           {"role", {"voice"}, nullptr},
                           {"boss_mode", {"voice", "low_ten_percent_voice", "per_ten_percent_voice"}, nullptr},
                           {"map", {"bgm"}, nullptr}};
    for (const Link& link : sounds) {
        ForEachPiece(link, [](const std::string& file) {
            // Here -1 is compared as text, because the other values are file names and not
            // numbers.
            if (file != "-1") ExpectBuilt("audio/" + file);
        });
    }
}

TEST_F(ShippedTables, EveryTankCanTurnAndFireAndWearsItsSkinsAtEveryStage) {
    for (const auto& [id, tank] : m_tables.tanks) {
        const engine::SkeletonData skeleton = BuiltSkeleton(m_tables.resources.at(tank.resource));
        // These names are fixed: each tank's skeleton must have both bones, the "fire" animation
        // and the "default_skin", whichever tank it is.
        EXPECT_TRUE(HasNamed(skeleton.bones, "body") && HasNamed(skeleton.bones, "muzzle")) << id;
        EXPECT_TRUE(HasNamed(skeleton.animations, "fire")) << id;
        EXPECT_TRUE(skeleton.skins.contains("default_skin")) << id;
    }
    for (const auto& [id, skin] : m_tables.skins) {
        // A skin is worn by the role's own resource and by each stage of its tank. The stages are
        // found by following next_id from the tank with the role's id, and the walk ends at an id
        // without a record, so a chain must never lead back into itself.
        std::vector<int64_t> wearers = {m_tables.roles.at(skin.tank_id).resource};
        for (auto* stage = m_tables.tanks.Find(skin.tank_id); stage; stage = m_tables.tanks.Find(stage->next_id))
            wearers.push_back(stage->resource);
        for (const int64_t wearer : wearers) {
            // One missing stage is enough to fail: a skin drawn for the first tank but not for its
            // successor is reported with the resource that lacks it.
            EXPECT_TRUE(BuiltSkeleton(m_tables.resources.at(wearer)).skins.contains(skin.skin_name))
                << "skin " << id << " of resource " << wearer;
        }
    }
}

}  // namespace
}  // namespace game::config
