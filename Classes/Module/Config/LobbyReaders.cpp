/*
 * Turns single elements of the lobby tables into config records, one free function a table. Nearly
 * all the work is copying attributes by name through XmlRecord, so the names in quotes must match
 * those in the table files. The one packed attribute taken apart here is "rate", which ReadRates
 * splits for ReadFreeTreasure; reward and chip lists stay as text. The readers keep no state and
 * see no other record, so ids that point at other records are copied unchecked. Loader in
 * Tables.cpp hands these functions to Load, which stores the results under one of their fields.
 */
#include "Module/Config/Readers.h"

namespace game::config {
namespace {

constexpr size_t kLongestRateText = 256;

// Splits first at ";" into pairs and then, through Numbers, at "," into an id and its rate:
// "1,0.5;2,0.25" gives (1, 0.5) and (2, 0.25). A pair without a second number keeps its place with
// the rate 0. The rates are neither summed nor normalized.
std::vector<std::pair<int32_t, float>> ReadRates(const XmlRecord& r) {
    std::vector<std::string> pieces;
    // Text past the first 256 characters is ignored, so a pair that lies across that limit is read
    // from what remains of it. An absent attribute is empty text here, for which substr(0, ...) is
    // still valid.
    tools::SplitString(r.Text("rate").substr(0, kLongestRateText), ";", pieces);
    std::vector<std::pair<int32_t, float>> rates;
    for (const std::string& piece : pieces) {
        const Numbers rate(piece);
        rates.emplace_back(rate.Int(0), rate.Float(1));
    }
    return rates;
}

}  // namespace

// The table is keyed by goods_id, not by id. Designated initializers have to follow the
// declaration order of the struct, so a new field goes in at its declared place.
oShopConfig ReadGoods(const XmlRecord& r) {
    // Both price and base_price come from the attribute "price", so they start out equal: a price
    // of 60 gives 60 in each.
    return {.goods_id = r.Int("goods_id"),
            .goods_type = r.Int("goods_type"),
            .id = r.Int("id"),
            .buy_way = r.Int("buy_way"),
            .price = r.Int("price"),
            .base_price = r.Int("price")};
}

// The fields value and combine_number are fractions and go through Float; reading them with Int
// would not keep the part after the point.
oChipConfig ReadChip(const XmlRecord& r) {
    return {.chip_id = r.Int("chip_id"),
            .name = r.Text("name"),
            .chip_type = r.Int("chip_type"),
            .description = r.Text("description"),
            .chip_level = r.Int("chip_level"),
            .next_id = r.Int("next_id"),
            .merge_cost = r.Int("merge_cost"),
            .value_type = r.Int("value_type"),
            .effect_type = r.Int("effect_type"),
            .value = r.Float("value"),
            .chip_skill = r.Int("chip_skill"),
            .icon = r.Int("icon"),
            .combine_desc = r.Text("combine_desc"),
            .combine_number = r.Float("combine_number")};
}

// Leaves next_slot unset, since one element knows just its predecessor. LinkSlots fills it in once
// the whole table is there, and takes a pre_slot of -1 as having no predecessor.
oSlotConfig ReadSlot(const XmlRecord& r) {
    return {.slot_id = r.Int("slot_id"),
            .slot_type = r.Int("slot_type"),
            .unlock_level = r.Int("unlock_level"),
            .pre_slot = r.Int("pre_slot"),
            .unlock_cost = r.Int("unlock_cost"),
            .period = r.Int("period"),
            .slot_unlock = r.Int("slot_unlock"),
            .slot_locked = r.Int("slot_locked"),
            .slot_unlockable = r.Int("slot_unlockable")};
}

// chip_list is kept as unsplit text, and list_count is read on its own without being compared to
// it.
oRandomChipConfig ReadRandomChip(const XmlRecord& r) {
    return {.chip_id = r.Int("chip_id"),
            .chip_list = r.Text("chip_list"),
            .list_count = r.Int("list_count"),
            .icon = r.Int("icon"),
            .dsc = r.Text("dsc")};
}

oTaskConfig ReadTask(const XmlRecord& r) {
    return {.task_id = r.Int("task_id"),
            .task_type = r.Int("task_type"),
            .param = r.Int("param"),
            .description = r.Text("description"),
            .activity = r.Int("activity"),
            .reward = r.Text("reward"),
            .account_exp = r.Int("account_exp")};
}

// The coin and diamond bounds are numbers, while the two chip minimums are kept as text. No check
// is made that a minimum lies below its maximum.
oTreasureConfig ReadTreasure(const XmlRecord& r) {
    return {.treasure_id = r.Int("treasure_id"),
            .name = r.Text("name"),
            .coin_min = r.Int("coin_min"),
            .coin_max = r.Int("coin_max"),
            .diamond_min = r.Int("diamond_min"),
            .diamond_max = r.Int("diamond_max"),
            .normal_chip_min = r.Text("normal_chip_min"),
            .normal_chip_id = r.Int("normal_chip_id"),
            .super_chip_min = r.Text("super_chip_min"),
            .super_chip_id = r.Int("super_chip_id")};
}

oFreeTreasure ReadFreeTreasure(const XmlRecord& r) {
    return {.id = r.Int("id"), .interval = r.Int("interval"), .max = r.Int("max"), .rates = ReadRates(r)};
}

oSignConfig ReadSignDay(const XmlRecord& r) {
    return {.id = r.Int("id"), .reward = r.Text("reward"), .icon = r.Int("icon"), .desc = r.Text("desc")};
}

oActive ReadLivenessStep(const XmlRecord& r) {
    return {.task_id = r.Int("task_id"), .activity = r.Int("activity"), .tip = r.Text("tip")};
}

oAccountConfig ReadAccountLevel(const XmlRecord& r) {
    return {.account_level = r.Int("account_level"),
            .unlock_type = r.Int("unlock_type"),
            .unlock_param = r.Int("unlock_param"),
            .exp_total = r.Int("exp_total"),
            .exp_deviation = r.Int("exp_deviation"),
            .tip = r.Text("tip")};
}

// Here icon is text, unlike the numeric icon of chips, slots and sign days.
oRankConfig ReadRank(const XmlRecord& r) {
    return {.rank_id = r.Int("rank_id"),
            .rank_name = r.Text("rank_name"),
            .star_count = r.Int("star_count"),
            .chaos_rise_requirement = r.Int("chaos_rise_requirement"),
            .chaos_fall_requirement = r.Int("chaos_fall_requirement"),
            .group_rise_requirement = r.Int("group_rise_requirement"),
            .group_fall_requirement = r.Int("group_fall_requirement"),
            .season_reward = r.Text("season_reward"),
            .init_rank = r.Int("init_rank"),
            .icon = r.Text("icon")};
}

// Low32 parses 64 bits and keeps the lower half, so 4294967301 (2^32 + 5) becomes 5. As task_id is
// also the table's key, two ids that differ just in their upper halves would count as duplicates.
oRookieRewardConfig ReadRookieReward(const XmlRecord& r) {
    return {.task_id = r.Low32("task_id"), .reward = r.Low32("reward"), .desc = r.Text("desc")};
}

oHeadboardConfig ReadHeadBoard(const XmlRecord& r) {
    return {.id = r.Int("id"),
            .res = r.Int("res"),
            .price = r.Int("price"),
            .gain_way = r.Text("gain_way"),
            .name = r.Text("name")};
}

// The id is read at its full 64 bits; Load then casts it to the key type of the table.
oNameConfig ReadPlayerName(const XmlRecord& r) {
    return {.id = r.Int64("id"), .first_name = r.Text("first_name"), .last_name = r.Text("last_name")};
}

}  // namespace game::config
