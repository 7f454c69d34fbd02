#include "Module/Config/Config.h"

#include "Public/MultiSys.h"

namespace game {
namespace {

template <class Record>
bool CopyRecord(const ConfigTable<Record>& table, int id, Record& out) {
    const Record* record = table.Find(id);
    if (record) out = *record;
    return record != nullptr;
}

}  // namespace

bool Config::Initialize(tcore::ICore*) {
    g_config = this;
    return true;
}

void Config::SetBgmEnable(bool enable) {
    m_bgmEnabled = enable;
}

void Config::SetHighProformance(bool enable) {
    m_highPerformance = enable;
}

const char* Config::RandomTips() {
    return "";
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
    const oAccountConfig* record = m_tables.accountLevels.Find(int64_t{level} + 1);
    if (!record) record = m_tables.accountLevels.Find(level);
    TCHECK(record, "wtf");
    return record ? record->exp_deviation : 0;
}

void Config::SetShopDiscountByID(int goods_id, int price, int discount) {
    const auto goods = m_tables.shop.find(goods_id);
    if (goods == m_tables.shop.end()) return;
    goods->second.price = price;
    goods->second.discount = discount;
}

}  // namespace game
