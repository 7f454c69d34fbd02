/*
 * Loads the game's tables once and answers lookups in them, and keeps two switches of the player.
 * Initialize has to run before anything else, as it sets g_config and fills the tables. The
 * switches are read from members, while their setters also write them to the engine's settings.
 */
#include "Module/Config/Config.h"

#include "API/ICore.h"
#include "Public/MultiSys.h"
#include "engine/io/Settings.h"

namespace game {
namespace {

constexpr const char* kBgmSetting = "switch_bgm";
constexpr const char* kPerformanceSetting = "switch_proformance";

template <class Record>
bool CopyRecord(const ConfigTable<Record>& table, int id, Record& out) {
    // For an unknown id, out stays untouched and the result is false.
    const Record* record = table.Find(id);
    if (record) out = *record;
    return record != nullptr;
}

}  // namespace

bool Config::Initialize(tcore::ICore* core) {
    g_config = this;
    m_assetsPath = core->GetAssetsPath();
    m_tables = config::LoadTables(m_assetsPath, core->GetCSBRoot());
    // A switch that was never stored counts as on.
    m_bgmEnabled = engine::settings().flag(kBgmSetting, true);
    m_highPerformance = engine::settings().flag(kPerformanceSetting, true);
    return true;
}

void Config::SetBgmEnable(bool enable) {
    m_bgmEnabled = enable;
    engine::settings().setFlag(kBgmSetting, enable);
}

void Config::SetHighProformance(bool enable) {
    m_highPerformance = enable;
    engine::settings().setFlag(kPerformanceSetting, enable);
}

const char* Config::RandomTips() {
    return m_tips.Draw(m_assetsPath);
}

bool Config::GetTankById(int id, oTankConfig& out) const {
    return CopyRecord(m_tables.tanks, id, out);
}

bool Config::GetBulletById(int id, oBulletConfig& out) const {
    return CopyRecord(m_tables.bullets, id, out);
}

bool Config::GetIngameLevelById(int level, oLevelConfig& out) const {
    return CopyRecord(m_tables.battleLevels, level, out);
}

bool Config::GetBuffInfoById(int id, oBuffConfig& out) const {
    return CopyRecord(m_tables.buffs, id, out);
}

int Config::GetAccountTotalExp(int level) const {
    // The record of the next level is preferred: level 5 reads that of 6, and the last level falls
    // back to its own. Widening first keeps the addition from overflowing.
    const oAccountConfig* record = m_tables.accountLevels.Find(int64_t{level} + 1);
    if (!record) record = m_tables.accountLevels.Find(level);
    return TCHECK(record) ? record->exp_deviation : 0;
}

void Config::SetShopDiscountByID(int goods_id, int price, int discount) {
    const auto goods = m_tables.shop.find(goods_id);
    // Unknown goods are ignored, not added.
    if (goods == m_tables.shop.end()) return;
    goods->second.price = price;
    goods->second.discount = discount;
}

}  // namespace game
