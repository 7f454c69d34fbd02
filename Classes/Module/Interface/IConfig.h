#pragma once

#include "API/IModule.h"
#include "Module/Interface/Config/BattleTables.h"
#include "Module/Interface/Config/GuideTables.h"
#include "Module/Interface/Config/LobbyTables.h"
#include "Module/Interface/Config/ModeTables.h"

/// The game's static data, read once from "config/" (docs/tables.md), and the two switches of the settings panel.
/// Records stay where they are for the whole run.
class IConfig : public IModule {
public:
    virtual bool GetBgmEnable() const = 0;
    virtual bool GetHighProformance() const = 0;
    /// Both setters save the switch at once.
    virtual void SetBgmEnable(bool enable) = 0;
    virtual void SetHighProformance(bool enable) = 0;

    /// A loading tip, valid for the rest of the run. Empty when there is none, null when the file cannot be read.
    virtual const char* RandomTips() = 0;

    virtual const AllRoleInfo& GetAllRoleInfo() const = 0;
    virtual const AllSkinInfo& GetAllSkinInfo() const = 0;
    virtual AllShopInfo& GetAllShopInfo() = 0;
    virtual const AllChipInfo& GetAllChipInfo() const = 0;
    virtual const AllTaskInfo& GetAllTaskInfo() const = 0;
    virtual const AllTreasureInfo& GetAllTreasureInfo() const = 0;
    virtual const AllTankInfo& GetAllTankInfo() const = 0;
    virtual const AllBulletInfo& GetAllBulletInfo() const = 0;
    virtual const AllSlotInfo& GetAllSlotInfo() const = 0;
    virtual const AllSignInfo& GetAllSignInfo() const = 0;
    virtual const AllActiveInfo& GetAllActiveInfo() const = 0;
    virtual const AllAccountInfo& GetAllAccountInfo() const = 0;
    virtual const AllRankInfo& GetAllRankInfo() const = 0;
    virtual const AllFreeTreasureInfo& GetAllFreeTreasureInfo() const = 0;
    virtual const AllGamerewardInfo& GetAllGamerewardInfo() const = 0;
    virtual const AllMapInfo& GetAllMapInfo() const = 0;
    virtual const AllInGameLevelInfo& GetAllInGameLevelInfo() const = 0;
    virtual const AllRefreshRuleInfo& GetAllRefreshRuleInfo() const = 0;
    virtual const AllSkillConfig& GetAllSkillConfig() const = 0;
    virtual const AllSkillView& GetAllSkillView() const = 0;
    virtual const AllResources& GetAllResources() const = 0;
    virtual const AllPlayerName& GetAllPlayerNameInfo() const = 0;
    virtual const AllLauncherInfo& GetAllLauncherInfo() const = 0;
    virtual const AllBuffInfo& GetAllBuffInfo() const = 0;
    virtual const AllRookieRewardInfo& GetAllRookieRewardInfo() const = 0;
    virtual const AllNoviceConfig& GetAllNoviceConfig() const = 0;
    virtual const AllNoviceBattleConfig& GetAllNoviceBattleConfig() const = 0;
    virtual const AllPropConfig& GetAllPropConfig() const = 0;
    virtual const AllPlotConfig& GetAllPlotConfig() const = 0;
    virtual const AllGuardConfig& GetAllGuardConfig() const = 0;
    virtual const AllGamematchConfig& GetAllGamematchConfig() const = 0;
    virtual const AllBossModeConfig& GetAllBossModeConfig() const = 0;
    virtual const AllExpeditionConfig& GetAllExpeditionConfig() const = 0;
    virtual const AllRandomChipConfig& GetAllRandomChipConfig() const = 0;
    virtual const AllChapterConfigInfo& GetAllChapterConfigInfo() const = 0;
    virtual const AllHeadboardConfig& GetAllHeadboardConfig() const = 0;

    /// These copy the record; for an unknown id they answer false and leave `out` alone.
    virtual bool GetTankById(int id, oTankConfig& out) const = 0;
    virtual bool GetBulletById(int id, oBulletConfig& out) const = 0;
    virtual bool GetIngameLevelById(int level, oLevelConfig& out) const = 0;
    virtual bool GetBuffInfoById(int id, oBuffConfig& out) const = 0;

    /// The experience that fills the account's bar at that level.
    virtual int GetAccountTotalExp(int level) const = 0;
    /// Leaves `base_price` as it is. An unknown id changes nothing.
    virtual void SetShopDiscountByID(int goods_id, int price, int discount) = 0;
};

inline IConfig* g_config = nullptr;
