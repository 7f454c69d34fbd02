/*
 * Shows and changes a player's chips, the slots they go into and the plans that say which chip
 * sits where. A plan only refers to chips and does not use them up, so several plans can fit the
 * same ones. Two rules keep plans and stock in line: SavePlan accepts no more of a chip than the
 * account holds, and Combine spends no chip that a plan relies on.
 */
#include <algorithm>

#include "server/api/Shop.h"

namespace server::api {
namespace {

constexpr int kChipsPerCombination = 3;
constexpr int kMostCombinations = 100'000;
constexpr int kSuperChip = 4;
/// Chips of one kind differ in their ids by multiples of this.
constexpr int kLevelStep = 10'000;

int TimesFitted(const ChipPlan& plan, int chip) {
    return static_cast<int>(std::ranges::count(plan, chip, &ChipPlan::value_type::second));
}

/// Plans share chips, so the fullest one decides.
int SpareChips(const Account& account, int chip) {
    int fitted = 0;
    for (const auto& [id, plan] : account.plans) fitted = std::max(fitted, TimesFitted(plan, chip));
    // With 5 chips held and plans that fit 2 and 3 of them, 2 are spare.
    return CountOf(account.chips, chip) - fitted;
}

Json::Value Chips(const Call&, const Account& account) {
    return ArrayOf(account.chips, [](const auto& chip) {
        return Object({{"item_id", Decimal(chip.first)}, {"count", Decimal(chip.second)}});
    });
}

Json::Value Slots(const Call&, const Account& account) {
    return ArrayOf(account.slots, [](int slot) { return slot; });
}

Json::Value Plans(const Call&, const Account& account) {
    // Starts as an object, so that an account without plans answers {} and not null.
    Json::Value plans = Json::objectValue;
    for (const auto& [id, plan] : account.plans) {
        plans[std::to_string(id)] = ArrayOf(plan, [](const auto& entry) {
            return Object({{"slot_id", Decimal(entry.first)}, {"chip_id", Decimal(entry.second)}});
        });
    }
    return plans;
}

Json::Value UnlockSlot(const Call& call, Account& account) {
    const Record& slot = call.RecordOf(call.rules.slots, "slot_id");
    // The slot goes in before the order is checked; a refusal further down drops it again. A
    // pre_slot of -1 means that no other slot must be open first.
    Require(account.slots.insert(slot.Int("slot_id")).second, Refusal::SlotOpen);
    Require(slot.Int("pre_slot") == -1 || account.slots.contains(slot.Int("pre_slot")), Refusal::SlotOutOfOrder);
    SpendDiamonds(account, slot.Int("unlock_cost"));
    return Object({{"new_diamond", Decimal(account.diamonds)}});
}

ChipPlan ReadPlan(const std::string& text) {
    const auto number = [](const Json::Value& entry, const char* key) {
        // The object test comes first because JsonCpp cannot look up a name in a number, string or
        // array. A missing key reads as null and fails the second test.
        Require(entry.isObject() && entry[key].isString(), Refusal::BadRequest);
        const std::vector<int> numbers = ParseInts(entry[key].asString());
        Require(numbers.size() == 1, Refusal::BadRequest);
        return numbers[0];
    };
    const Json::Value entries = ParseJson(text);
    Require(entries.isArray(), Refusal::BadRequest);
    ChipPlan plan;
    for (const Json::Value& entry : entries) plan.emplace(number(entry, "slot_id"), number(entry, "chip_id"));
    return plan;
}

// Replaces an existing plan as a whole, and only after each entry has passed.
Json::Value SavePlan(const Call& call, Account& account) {
    Require(account.plans.contains(call.Int("plan_id")), Refusal::BadRequest);
    const ChipPlan plan = ReadPlan(call.Text("plan_info"));
    std::set<int> superKinds;
    for (const auto& [slot, chip] : plan) {
        Require(account.slots.contains(slot), Refusal::SlotLocked);
        const Record* record = call.rules.chips.Find(chip);
        const int type = call.rules.slots.At(slot).Int("slot_type");
        Require(record && record->Int("chip_type") == type, Refusal::ChipMisfit);
        // Counts the chip across the whole plan, so one fitted into two slots must be held twice.
        Require(TimesFitted(plan, chip) <= CountOf(account.chips, chip), Refusal::Chips);
        // Chips whose ids differ by a multiple of kLevelStep are one kind: 10004 and 20004 both
        // leave 4, so a plan cannot hold both in super slots. Other slot types skip this test.
        Require(type != kSuperChip || superKinds.insert(chip % kLevelStep).second, Refusal::SuperChipTwice);
    }
    account.plans[call.Int("plan_id")] = plan;
    return call.Text("plan_id");
}

Json::Value Combine(const Call& call, Account& account) {
    const Record& record = call.RecordOf(call.rules.chips, "chip_id");
    const int chip = record.Int("chip_id");
    const int next = record.Int("next_id");
    const int count = call.Count("count", kMostCombinations);
    // kMostCombinations keeps this product at 300,000 or less, well within an int.
    const int needed = count * kChipsPerCombination;
    Require(next != -1, Refusal::HighestChip);
    Require(SpareChips(account, chip) >= needed, Refusal::Chips);
    SpendGold(account, count * record.Int("merge_cost"));

    // Spent chips leave the map, so Chips does not list them with a count of 0. Combining twice
    // takes 6 chips and adds 2 of the next level.
    if ((account.chips[chip] -= needed) == 0) account.chips.erase(chip);
    account.chips[next] += count;
    account.Did(Deed::ChipCombined, count);
    return Object({{"chip_id", Decimal(chip)},
                   {"need_count", Decimal(needed)},
                   {"next_id", Decimal(next)},
                   {"count", Decimal(count)}});
}

}  // namespace

Paths ChipPaths() {
    return {{"chip/getChipInfo", Chips},     {"chip/getslotinfo", Slots}, {"chip/get_all_planinfo", Plans},
            {"chip/unlockslot", UnlockSlot}, {"chip/saveplan", SavePlan}, {"chip/combinechip", Combine}};
}

}  // namespace server::api
