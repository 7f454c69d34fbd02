#pragma once

#include <string>
#include <string_view>

#include "Module/Interface/IConfig.h"

namespace game::config {

/// Every table of the game.
struct Tables {
    AllRoleInfo roles;
    AllSkinInfo skins;
    AllShopInfo shop;
    AllChipInfo chips;
    AllTaskInfo tasks;
    AllTreasureInfo treasures;
    AllTankInfo tanks;
    AllBulletInfo bullets;
    AllSlotInfo slots;
    AllSignInfo signDays;
    AllActiveInfo livenessSteps;
    AllAccountInfo accountLevels;
    AllRankInfo ranks;
    AllFreeTreasureInfo freeTreasures;
    AllGamerewardInfo gameRewards;
    AllMapInfo maps;
    AllInGameLevelInfo battleLevels;
    AllRefreshRuleInfo refreshRules;
    AllSkillConfig skills;
    AllSkillView skillViews;
    AllResources resources;
    AllPlayerName playerNames;
    AllLauncherInfo launchers;
    AllBuffInfo buffs;
    AllRookieRewardInfo rookieRewards;
    AllNoviceConfig lobbyGuide;
    AllNoviceBattleConfig battleGuide;
    AllPropConfig props;
    AllPlotConfig plots;
    AllGuardConfig guards;
    AllGamematchConfig matchTypes;
    AllBossModeConfig bossModes;
    AllExpeditionConfig expeditions;
    AllRandomChipConfig randomChips;
    AllChapterConfigInfo chapterBoxes;
    AllHeadboardConfig headBoards;
};

/// Reads "config/" under `assetsPath`, with the guides that suit `layoutRoot`. A file that is missing or broken is a
/// failed check and leaves its table empty.
Tables LoadTables(const std::string& assetsPath, std::string_view layoutRoot);

}  // namespace game::config
