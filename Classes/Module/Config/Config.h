/*
 * Gives the rest of the game its tables and switches through IConfig. Initialize fills m_tables in
 * one go, and the table getters hand out references into it, so reading costs no copy. The lookups
 * by id copy a single record instead, and report whether it was found.
 */
#pragma once

#include "Module/Config/Tables.h"
#include "Module/Config/Tips.h"
#include "Module/Interface/IConfig.h"

namespace game {

// Owns the records, so a reference or pointer to one is good only while this object lives. Another
// call of Initialize would replace the tables under those who hold such pointers.
class Config final : public IConfig {
public:
    /// A table that cannot be read stays empty, and does not stop the launch.
    bool Initialize(tcore::ICore* core) override;
    // Has nothing left to do, as the loading is done in Initialize.
    bool Launch(tcore::ICore*) override { return true; }
    // Neither the tables nor g_config are cleared here, so the getters go on answering while the
    // object exists.
    bool Destroy(tcore::ICore*) override { return true; }

    bool GetBgmEnable() const override { return m_bgmEnabled; }
    // Tank asks this at each tick of its wheel print timer, so the answer comes from a member and
    // not from the stored settings.
    bool GetHighProformance() const override { return m_highPerformance; }
    void SetBgmEnable(bool enable) override;
    void SetHighProformance(bool enable) override;

    const char* RandomTips() override;

    const AllRoleInfo& GetAllRoleInfo() const override { return m_tables.roles; }
    const AllSkinInfo& GetAllSkinInfo() const override { return m_tables.skins; }
    // The only table handed out for writing: a change made through this reference is seen by all
    // later readers, just like one made by SetShopDiscountByID.
    AllShopInfo& GetAllShopInfo() override { return m_tables.shop; }
    const AllChipInfo& GetAllChipInfo() const override { return m_tables.chips; }
    const AllTaskInfo& GetAllTaskInfo() const override { return m_tables.tasks; }
    const AllTreasureInfo& GetAllTreasureInfo() const override { return m_tables.treasures; }
    const AllTankInfo& GetAllTankInfo() const override { return m_tables.tanks; }
    const AllBulletInfo& GetAllBulletInfo() const override { return m_tables.bullets; }
    const AllSlotInfo& GetAllSlotInfo() const override { return m_tables.slots; }
    const AllSignInfo& GetAllSignInfo() const override { return m_tables.signDays; }
    const AllActiveInfo& GetAllActiveInfo() const override { return m_tables.livenessSteps; }
    const AllAccountInfo& GetAllAccountInfo() const override { return m_tables.accountLevels; }
    const AllRankInfo& GetAllRankInfo() const override { return m_tables.ranks; }
    const AllFreeTreasureInfo& GetAllFreeTreasureInfo() const override { return m_tables.freeTreasures; }
    const AllGamerewardInfo& GetAllGamerewardInfo() const override { return m_tables.gameRewards; }
    const AllMapInfo& GetAllMapInfo() const override { return m_tables.maps; }
    const AllInGameLevelInfo& GetAllInGameLevelInfo() const override { return m_tables.battleLevels; }
    const AllRefreshRuleInfo& GetAllRefreshRuleInfo() const override { return m_tables.refreshRules; }
    const AllSkillConfig& GetAllSkillConfig() const override { return m_tables.skills; }
    const AllSkillView& GetAllSkillView() const override { return m_tables.skillViews; }
    const AllResources& GetAllResources() const override { return m_tables.resources; }
    const AllPlayerName& GetAllPlayerNameInfo() const override { return m_tables.playerNames; }
    const AllLauncherInfo& GetAllLauncherInfo() const override { return m_tables.launchers; }
    const AllBuffInfo& GetAllBuffInfo() const override { return m_tables.buffs; }
    const AllRookieRewardInfo& GetAllRookieRewardInfo() const override { return m_tables.rookieRewards; }
    // Returns the lobby's guide. The battle has a table of its own, next below, whose steps are of
    // another type.
    const AllNoviceConfig& GetAllNoviceConfig() const override { return m_tables.lobbyGuide; }
    const AllNoviceBattleConfig& GetAllNoviceBattleConfig() const override { return m_tables.battleGuide; }
    const AllPropConfig& GetAllPropConfig() const override { return m_tables.props; }
    const AllPlotConfig& GetAllPlotConfig() const override { return m_tables.plots; }
    const AllGuardConfig& GetAllGuardConfig() const override { return m_tables.guards; }
    const AllGamematchConfig& GetAllGamematchConfig() const override { return m_tables.matchTypes; }
    const AllBossModeConfig& GetAllBossModeConfig() const override { return m_tables.bossModes; }
    const AllExpeditionConfig& GetAllExpeditionConfig() const override { return m_tables.expeditions; }
    const AllRandomChipConfig& GetAllRandomChipConfig() const override { return m_tables.randomChips; }
    const AllChapterConfigInfo& GetAllChapterConfigInfo() const override { return m_tables.chapterBoxes; }
    const AllHeadboardConfig& GetAllHeadboardConfig() const override { return m_tables.headBoards; }

    // The caller gets a copy, which can be changed without touching the table. The result must be
    // checked, since out is not written when the id is unknown.
    bool GetTankById(int id, oTankConfig& out) const override;
    bool GetBulletById(int id, oBulletConfig& out) const override;
    bool GetIngameLevelById(int level, oLevelConfig& out) const override;
    bool GetBuffInfoById(int id, oBuffConfig& out) const override;

    // Gives 0 when there is a record neither for the next level nor for this one.
    int GetAccountTotalExp(int level) const override;
    void SetShopDiscountByID(int goods_id, int price, int discount) override;

private:
    // Kept after Initialize because RandomTips passes it on at each draw.
    std::string m_assetsPath;
    config::Tables m_tables;
    config::Tips m_tips;
    // Working copies of the stored switches; each setter changes both, so write through the setter
    // and not to the member alone.
    bool m_bgmEnabled = true;
    bool m_highPerformance = true;
};

}  // namespace game
