/*
 * Declares the functions that turn one XML element into one config record, grouped by the part of
 * the game they serve. Loader in Tables.cpp passes them to its Load template, so a reader that
 * takes just the element can be named there directly. ReadTank also takes the tables and is
 * wrapped in a lambda instead.
 */
#pragma once

#include "Module/Config/Tables.h"
#include "Module/Config/XmlRecord.h"

/// Each reader makes one record of one element.
namespace game::config {

// The battle
oRoleConfig ReadRole(const XmlRecord& r);
oSkinConfig ReadSkin(const XmlRecord& r);
/// Needs the skills, launchers and bullets of `tables`.
oTankConfig ReadTank(const XmlRecord& r, const Tables& tables);
// Skills, launchers and bullets have to be in their tables before the first ReadTank call;
// LoadTables keeps that order.
oSkillConfig ReadSkill(const XmlRecord& r);
oSkillViewConfig ReadSkillView(const XmlRecord& r);
oLauncherConfig ReadLauncher(const XmlRecord& r);
oBulletConfig ReadBullet(const XmlRecord& r);
oBuffConfig ReadBuff(const XmlRecord& r);
oProp ReadProp(const XmlRecord& r);
oResourcesConfig ReadResource(const XmlRecord& r);
oMapConfig ReadMap(const XmlRecord& r);
oLevelConfig ReadBattleLevel(const XmlRecord& r);
oRefreshRule ReadRefreshRule(const XmlRecord& r);

// The lobby
oShopConfig ReadGoods(const XmlRecord& r);
oChipConfig ReadChip(const XmlRecord& r);
// The link to the following slot is added after loading, by LinkSlots.
oSlotConfig ReadSlot(const XmlRecord& r);
oRandomChipConfig ReadRandomChip(const XmlRecord& r);
oTaskConfig ReadTask(const XmlRecord& r);
oTreasureConfig ReadTreasure(const XmlRecord& r);
oFreeTreasure ReadFreeTreasure(const XmlRecord& r);
oSignConfig ReadSignDay(const XmlRecord& r);
oActive ReadLivenessStep(const XmlRecord& r);
oAccountConfig ReadAccountLevel(const XmlRecord& r);
oRankConfig ReadRank(const XmlRecord& r);
oRookieRewardConfig ReadRookieReward(const XmlRecord& r);
oHeadboardConfig ReadHeadBoard(const XmlRecord& r);
oNameConfig ReadPlayerName(const XmlRecord& r);

// The game modes
oGamematchConfig ReadMatchType(const XmlRecord& r);
oPlotConfig ReadPlot(const XmlRecord& r);
oChapterConfig ReadChapterBox(const XmlRecord& r);
oExpeditionConfig ReadExpedition(const XmlRecord& r);
oBossModeConfig ReadBossMode(const XmlRecord& r);
oGuardConfig ReadGuard(const XmlRecord& r);

// The guides
oNoviceConfig ReadLobbyGuide(const XmlRecord& r);
// The file behind this reader and ReadLobbyGuide depends on the screen layout; the element format
// does not.
oNoviceBattleConfig ReadBattleGuide(const XmlRecord& r);

}  // namespace game::config
