/*
 * Fills the set of game tables from the XML files under "config/". LoadTables runs one Loader
 * method a table; each names a file, an element, a failure text, a key field and a reader, and the
 * Load template does the shared work. All methods write into the same Tables object, which matters
 * for tanks, as their reader looks into tables loaded earlier. When the files are done, two passes
 * over the finished tables add what no single record holds: the forward links of slots and the
 * titles of chapters.
 */
#include "Module/Config/Tables.h"

#include "Module/Config/Readers.h"
#include "Module/Config/TableFile.h"

namespace game::config {
namespace {

/// A table's file and the element of its records, which mostly share their name.
struct TableName {
    // Not explicit, so that a plain literal can be passed to Load: "role" stands for role.xml with
    // <role> elements.
    TableName(const char* both) : file(both), element(both) {}
    // For files whose name differs from their elements, such as "novice_4_3" with <scene>
    // elements.
    TableName(std::string fileName, const char* elementName) : file(std::move(fileName)), element(elementName) {}

    // Owns its text, because the names of the guide files are put together at run time.
    std::string file;
    // Not owned; the callers pass literals, which outlive the load.
    const char* element;
};

/// The guides point at places on the screen, so each screen shape has files of its own.
std::string GuideVariant(std::string_view layoutRoot) {
    // The comparison is exact and includes the trailing slash: "ipad/" leads to novice_4_3.xml,
    // while "ipad" would fall through to the files without a suffix.
    if (layoutRoot == "ipad/") return "_4_3";
    if (layoutRoot == "iphonex/") return "_2_1";
    if (layoutRoot == "android/") return "_2_1_AD";
    // Other layouts use the plain names, novice.xml and novice_ingame.xml.
    return {};
}

/// One loader a table, each filling its container of `tables`.
struct Loader {
    /// Of two records with one key the first stays.
    template <class Table, class Key, class Read>
    void Load(Table& table, const TableName& name, FailureTexts failure, Key key, Read read) const {
        // The result is not used: the failure has already been reported, the table stays empty and
        // the remaining tables still load.
        ReadTableFile(assetsPath, name.file, failure, [&](const XmlRecord& root) {
            for (auto& record : root.Children(name.element, read)) {
                // The key is copied out before the record is moved, since a moved-from record may
                // no longer hold it. `key` is a pointer to a member, so each table picks its own
                // field.
                const auto id = static_cast<typename Table::key_type>(record.*key);
                table.try_emplace(id, std::move(record));
            }
        });
    }

    void LoadRoleConfig() {
        Load(tables.roles, "role", "load oRoleConfig config %s error", &oRoleConfig::tank_id, ReadRole);
    }

    void LoadSkinConfig() {
        Load(tables.skins, "skin", "load oSkinConfig config %s error", &oSkinConfig::skin_id, ReadSkin);
    }

    void LoadShopConfig() {
        // Keyed by goods_id; the record's id is plain data.
        Load(tables.shop, "shop", "load oShopConfig config %s error", &oShopConfig::goods_id, ReadGoods);
    }

    void LoadChipConfig() {
        Load(tables.chips, "chip", "load oChipConfig config %s error", &oChipConfig::chip_id, ReadChip);
    }

    void LoadTaskConfig() {
        Load(tables.tasks, "task", "load oTaskConfig config %s error", &oTaskConfig::task_id, ReadTask);
    }

    void LoadTreassureConfig() {
        Load(tables.treasures, "treasure", "load oTreasureConfig config %s error", &oTreasureConfig::treasure_id,
             ReadTreasure);
    }

    void LoadBulletConfig() {
        Load(tables.bullets, "bullet", "load oBulletConfig config %s error", &oBulletConfig::id, ReadBullet);
    }

    void LoadSlotConfig() {
        Load(tables.slots, "slot", "load oSlotConfig config %s error", &oSlotConfig::slot_id, ReadSlot);
    }

    void LoadSignConfig() {
        Load(tables.signDays, "sign", "load oSignConfig config %s error", &oSignConfig::id, ReadSignDay);
    }

    void LoadActiveConfig() {
        // The <active> elements fill livenessSteps; the names differ between file and table.
        Load(tables.livenessSteps, "active", "load oActive config %s error", &oActive::task_id, ReadLivenessStep);
    }

    void LoadAccountConfig() {
        Load(tables.accountLevels, "account", "load oAccountConfig config %s error", &oAccountConfig::account_level,
             ReadAccountLevel);
    }

    void LoadRankConfig() { Load(tables.ranks, "rank", "load rank config %s error", &oRankConfig::rank_id, ReadRank); }

    void LoadFreetreasureConfig() {
        Load(tables.freeTreasures, "freetreasure", "load oFreeTreasure config %s error", &oFreeTreasure::id,
             ReadFreeTreasure);
    }

    void LoadMapConfig() { Load(tables.maps, "map", "load map config %s error", &oMapConfig::id, ReadMap); }

    void LoadIngamelevelConfig() {
        Load(tables.battleLevels, "ingame_level", "load oLevelConfig config %s error", &oLevelConfig::ingame_level,
             ReadBattleLevel);
    }

    void LoadRefreshRuleConfig() {
        Load(tables.refreshRules, "refresh_rule", "load oRefreshRule config %s error", &oRefreshRule::refresh_id,
             ReadRefreshRule);
    }

    void LoadSkillViewConfig() {
        Load(tables.skillViews, "skill_view", "load oSkillViewConfig config %s error", &oSkillViewConfig::id,
             ReadSkillView);
    }

    void LoadSkillConfig() {
        // Two texts tell a file that does not parse from one without a root. The other loaders
        // with a single text use it for both cases.
        Load(tables.skills, "skill", {"load oSkillConfig config %s error", "load skill config %s error"},
             &oSkillConfig::skill_id, ReadSkill);
    }

    void LoadBuffConfig() { Load(tables.buffs, "buff", "load buff config %s error", &oBuffConfig::buff_id, ReadBuff); }

    void LoadResourcesConfig() {
        Load(tables.resources, "resources", "load oResourcesConfig config %s error", &oResourcesConfig::id,
             ReadResource);
    }

    void LoadPlayerNameConfig() {
        Load(tables.playerNames, "player_name", "load oNameConfig config %s error", &oNameConfig::id, ReadPlayerName);
    }

    void LoadLauncherConfig() {
        Load(tables.launchers, "launcher", "load launcher config %s error", &oLauncherConfig::id, ReadLauncher);
    }

    void LoadRookieReward() {
        Load(tables.rookieRewards, "rookie_reward",
             {"load rookie_reward config %s error", "load rookiereward config %s error"}, &oRookieRewardConfig::task_id,
             ReadRookieReward);
    }

    void LoadNoviceConfig() {
        // With the variant "_2_1" this reads novice_2_1.xml. Its records are keyed by name, and
        // the failure text gets the full path, so the variant shows up there.
        Load(tables.lobbyGuide, {"novice" + guideVariant, "scene"}, "load novice config %s error", &oNoviceConfig::name,
             ReadLobbyGuide);
    }

    void LoadNoviceBattleConfig() {
        Load(tables.battleGuide, {"novice_ingame" + guideVariant, "plot"}, "load novice_ingame config %s error",
             &oNoviceBattleConfig::plot_id, ReadBattleGuide);
    }

    void LoadTankConfig() {
        // ReadTank needs a second argument, which the lambda supplies from the tables filled so
        // far. Anything loaded after the tanks would be invisible to it.
        Load(tables.tanks, "tank", "load oTankConfig config %s error", &oTankConfig::tank_id,
             [this](const XmlRecord& r) { return ReadTank(r, tables); });
    }

    void LoadPropConfig() { Load(tables.props, "prop", "load prop config %s error", &oProp::id, ReadProp); }

    void LoadPlotConfig() { Load(tables.plots, "plot", "load plot config %s error", &oPlotConfig::id, ReadPlot); }

    void LoadBossModeConfig() {
        Load(tables.bossModes, "boss_mode", "load bossmode config %s error", &oBossModeConfig::map, ReadBossMode);
    }

    void LoadGuardConfig() {
        Load(tables.guards, "guard", "load guard config %s error", &oGuardConfig::guard_id, ReadGuard);
    }

    void LoadGamematchConfig() {
        Load(tables.matchTypes, "gamematch", "load oGamematchConfig config %s error", &oGamematchConfig::match_type,
             ReadMatchType);
    }

    void LoadExpeditionConfig() {
        Load(tables.expeditions, "expedition", "load oExpeditionConfig config %s error", &oExpeditionConfig::id,
             ReadExpedition);
    }

    void LoadRandomChipConfig() {
        Load(tables.randomChips, "random_chip", "load oRandomChipConfig config %s error", &oRandomChipConfig::chip_id,
             ReadRandomChip);
    }

    void LoadChapterConfig() {
        Load(tables.chapterBoxes, "chapter", "load ChapterConfig config %s error", &oChapterConfig::id, ReadChapterBox);
    }

    void LoadHeadBoardConfig() {
        Load(tables.headBoards, "head_board", "load HeadBoardConfig config %s error", &oHeadboardConfig::id,
             ReadHeadBoard);
    }

    std::string assetsPath;
    std::string guideVariant;
    // Refers to the caller's object, which has to outlive the loader.
    Tables& tables;
};

// Turns the backward links into forward ones. With slot 2 after slot 1 and slot 3 after slot 2,
// slot 1 gets next_slot 2, slot 2 gets 3, and slot 3 keeps its default. If two slots name the same
// predecessor, the one visited later wins.
void LinkSlots(AllSlotInfo& slots) {
    for (const auto& [id, slot] : slots) {
        if (slot.pre_slot == -1) continue;
        // Uses find rather than indexing, which would insert a slot for an unknown pre_slot while
        // the loop walks the same container.
        if (const auto previous = slots.find(slot.pre_slot); previous != slots.end()) previous->second.next_slot = id;
    }
}

void CollectChapterTitles(AllPlotConfig& plots) {
    // Plots of one chapter repeat its title; the first plot visited decides, and differing titles
    // in later ones are ignored.
    for (const auto& [id, plot] : plots) plots.chapter_titles.try_emplace(plot.chapter, plot.chapter_title);
}

}  // namespace

Tables LoadTables(const std::string& assetsPath, std::string_view layoutRoot) {
    Tables t;
    // Aggregate initialization, so the values follow the order of Loader's members. The loader
    // writes straight into `t`.
    Loader loader{assetsPath, GuideVariant(layoutRoot), t};
    loader.LoadRoleConfig();
    loader.LoadSkinConfig();
    loader.LoadShopConfig();
    loader.LoadChipConfig();
    loader.LoadTaskConfig();
    loader.LoadTreassureConfig();
    loader.LoadBulletConfig();
    loader.LoadSlotConfig();
    loader.LoadSignConfig();
    loader.LoadActiveConfig();
    loader.LoadAccountConfig();
    loader.LoadRankConfig();
    loader.LoadFreetreasureConfig();
    loader.LoadMapConfig();
    loader.LoadIngamelevelConfig();
    loader.LoadRefreshRuleConfig();
    loader.LoadSkillViewConfig();
    loader.LoadSkillConfig();
    loader.LoadBuffConfig();
    loader.LoadResourcesConfig();
    loader.LoadPlayerNameConfig();
    loader.LoadLauncherConfig();
    loader.LoadRookieReward();
    loader.LoadNoviceConfig();
    loader.LoadNoviceBattleConfig();
    // Must stay below the bullets, skills and launchers, which ReadTank looks up. A table loaded
    // too late would just seem empty to it.
    loader.LoadTankConfig();
    loader.LoadPropConfig();
    loader.LoadPlotConfig();
    loader.LoadBossModeConfig();
    loader.LoadGuardConfig();
    loader.LoadGamematchConfig();
    loader.LoadExpeditionConfig();
    loader.LoadRandomChipConfig();
    loader.LoadChapterConfig();
    loader.LoadHeadBoardConfig();
    // Both passes need complete tables: a slot may name a predecessor that stands further down in
    // the file.
    LinkSlots(t.slots);
    CollectChapterTitles(t.plots);
    return t;
}

}  // namespace game::config
