#include "Module/Config/Tables.h"

#include "Module/Config/Readers.h"
#include "Module/Config/TableFile.h"

namespace game::config {
namespace {

/// A table's file and the element of its records, which mostly share their name.
struct TableName {
    TableName(const char* both) : file(both), element(both) {}
    TableName(std::string fileName, const char* elementName) : file(std::move(fileName)), element(elementName) {}

    std::string file;
    const char* element;
};

struct Loader {
    /// Of two records with one key the first stays.
    template <class Table, class Key, class Read>
    void Load(Table& table, const TableName& name, FailureTexts failure, Key key, Read read) const {
        ReadTableFile(assetsPath, name.file, failure, [&](const XmlRecord& root) {
            for (auto& record : root.Children(name.element, read)) {
                const auto id = static_cast<typename Table::key_type>(record.*key);
                table.try_emplace(id, std::move(record));
            }
        });
    }

    std::string assetsPath;
};

/// The guides point at places on the screen, so each screen shape has files of its own.
std::string GuideVariant(std::string_view layoutRoot) {
    if (layoutRoot == "ipad/") return "_4_3";
    if (layoutRoot == "iphonex/") return "_2_1";
    if (layoutRoot == "android/") return "_2_1_AD";
    return {};
}

void LinkSlots(AllSlotInfo& slots) {
    for (const auto& [id, slot] : slots) {
        if (slot.pre_slot == -1) continue;
        if (const auto previous = slots.find(slot.pre_slot); previous != slots.end()) previous->second.next_slot = id;
    }
}

void CollectChapterTitles(AllPlotConfig& plots) {
    for (const auto& [id, plot] : plots) plots.chapter_titles.try_emplace(plot.chapter, plot.chapter_title);
}

}  // namespace

Tables LoadTables(const std::string& assetsPath, std::string_view layoutRoot) {
    const Loader loader{assetsPath};
    const std::string variant = GuideVariant(layoutRoot);
    Tables t;
    loader.Load(t.roles, "role", "load oRoleConfig config %s error", &oRoleConfig::tank_id, ReadRole);
    loader.Load(t.skins, "skin", "load oSkinConfig config %s error", &oSkinConfig::skin_id, ReadSkin);
    loader.Load(t.shop, "shop", "load oShopConfig config %s error", &oShopConfig::goods_id, ReadGoods);
    loader.Load(t.chips, "chip", "load oChipConfig config %s error", &oChipConfig::chip_id, ReadChip);
    loader.Load(t.tasks, "task", "load oTaskConfig config %s error", &oTaskConfig::task_id, ReadTask);
    loader.Load(t.treasures, "treasure", "load oTreasureConfig config %s error", &oTreasureConfig::treasure_id,
                ReadTreasure);
    loader.Load(t.bullets, "bullet", "load oBulletConfig config %s error", &oBulletConfig::id, ReadBullet);
    loader.Load(t.slots, "slot", "load oSlotConfig config %s error", &oSlotConfig::slot_id, ReadSlot);
    loader.Load(t.signDays, "sign", "load oSignConfig config %s error", &oSignConfig::id, ReadSignDay);
    loader.Load(t.livenessSteps, "active", "load oActive config %s error", &oActive::task_id, ReadLivenessStep);
    loader.Load(t.accountLevels, "account", "load oAccountConfig config %s error", &oAccountConfig::account_level,
                ReadAccountLevel);
    loader.Load(t.ranks, "rank", "load rank config %s error", &oRankConfig::rank_id, ReadRank);
    loader.Load(t.freeTreasures, "freetreasure", "load oFreeTreasure config %s error", &oFreeTreasure::id,
                ReadFreeTreasure);
    loader.Load(t.maps, "map", "load map config %s error", &oMapConfig::id, ReadMap);
    loader.Load(t.battleLevels, "ingame_level", "load oLevelConfig config %s error", &oLevelConfig::ingame_level,
                ReadBattleLevel);
    loader.Load(t.refreshRules, "refresh_rule", "load oRefreshRule config %s error", &oRefreshRule::refresh_id,
                ReadRefreshRule);
    loader.Load(t.skillViews, "skill_view", "load oSkillViewConfig config %s error", &oSkillViewConfig::id,
                ReadSkillView);
    loader.Load(t.skills, "skill", {"load oSkillConfig config %s error", "load skill config %s error"},
                &oSkillConfig::skill_id, ReadSkill);
    loader.Load(t.buffs, "buff", "load buff config %s error", &oBuffConfig::buff_id, ReadBuff);
    loader.Load(t.resources, "resources", "load oResourcesConfig config %s error", &oResourcesConfig::id, ReadResource);
    loader.Load(t.playerNames, "player_name", "load oNameConfig config %s error", &oNameConfig::id, ReadPlayerName);
    loader.Load(t.launchers, "launcher", "load launcher config %s error", &oLauncherConfig::id, ReadLauncher);
    loader.Load(t.rookieRewards, "rookie_reward",
                {"load rookie_reward config %s error", "load rookiereward config %s error"},
                &oRookieRewardConfig::task_id, ReadRookieReward);
    loader.Load(t.lobbyGuide, {"novice" + variant, "scene"}, "load novice config %s error", &oNoviceConfig::name,
                ReadLobbyGuide);
    loader.Load(t.battleGuide, {"novice_ingame" + variant, "plot"}, "load novice_ingame config %s error",
                &oNoviceBattleConfig::plot_id, ReadBattleGuide);
    loader.Load(t.tanks, "tank", "load oTankConfig config %s error", &oTankConfig::tank_id,
                [&t](const XmlRecord& r) { return ReadTank(r, t); });
    loader.Load(t.props, "prop", "load prop config %s error", &oProp::id, ReadProp);
    loader.Load(t.plots, "plot", "load plot config %s error", &oPlotConfig::id, ReadPlot);
    loader.Load(t.bossModes, "boss_mode", "load bossmode config %s error", &oBossModeConfig::map, ReadBossMode);
    loader.Load(t.guards, "guard", "load guard config %s error", &oGuardConfig::guard_id, ReadGuard);
    loader.Load(t.matchTypes, "gamematch", "load oGamematchConfig config %s error", &oGamematchConfig::match_type,
                ReadMatchType);
    loader.Load(t.expeditions, "expedition", "load oExpeditionConfig config %s error", &oExpeditionConfig::id,
                ReadExpedition);
    loader.Load(t.randomChips, "random_chip", "load oRandomChipConfig config %s error", &oRandomChipConfig::chip_id,
                ReadRandomChip);
    loader.Load(t.chapterBoxes, "chapter", "load ChapterConfig config %s error", &oChapterConfig::id, ReadChapterBox);
    loader.Load(t.headBoards, "head_board", "load HeadBoardConfig config %s error", &oHeadboardConfig::id,
                ReadHeadBoard);
    LinkSlots(t.slots);
    CollectChapterTitles(t.plots);
    return t;
}

}  // namespace game::config
