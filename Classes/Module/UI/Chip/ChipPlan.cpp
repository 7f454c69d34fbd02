/*
 * Holds a working copy of one plan, as chips by slot. Load replaces it with the stored plan, the
 * edits touch only the copy and mark it changed, and the remaining methods work out counts, sums
 * and JSON from it.
 */
#include "Module/UI/Chip/ChipPlan.h"

#include <algorithm>

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Public/Tools.h"

namespace game {
namespace {

constexpr int kSuperChipType = 4;

/// What the levels of one chip have in common.
int KindOf(int chip) {
    // The last four digits: 10025 and 20025 are both of kind 25.
    return chip % 10000;
}

/// 0 for an ordinary slot.
int PeriodOf(int slot) {
    const oSlotConfig* config = g_config->GetAllSlotInfo().GetSlotConfig(slot);
    // Any period out of range becomes 0, so callers may use period - 1 as an index once they have
    // ruled out 0.
    return config && config->period >= 1 && config->period <= ChipPlan::kSuperSlots ? config->period : 0;
}

}  // namespace

void ChipPlan::Load(int plan) {
    const auto& plans = g_gamedata->GetPlanSlots().slots;
    m_chips.clear();
    // A plan that was never stored loads as empty.
    if (const auto stored = plans.find(plan); stored != plans.end()) m_chips = stored->second;
    m_changed = false;
}

void ChipPlan::Fit(int slot, int chip) {
    m_chips[slot] = chip;
    m_changed = true;
}

void ChipPlan::TakeOut(int slot) {
    m_chips.erase(slot);
    m_changed = true;
}

void ChipPlan::Clear() {
    m_chips.clear();
    m_changed = true;
}

int ChipPlan::CountOf(int chip) const {
    // Counts exact ids; another level of the same chip is a different one.
    return static_cast<int>(std::ranges::count_if(m_chips, [chip](const auto& entry) { return entry.second == chip; }));
}

std::array<int, ChipPlan::kSuperSlots> ChipPlan::SuperChips() const {
    std::array<int, kSuperSlots> chips{};
    for (const auto& [slot, chip] : m_chips) {
        if (const int period = PeriodOf(slot)) chips[period - 1] = chip;
    }
    return chips;
}

bool ChipPlan::WouldRepeatSuperChip(int slot, int chip) const {
    const int period = PeriodOf(slot);
    if (period == 0) return false;
    std::array<int, kSuperSlots> others = SuperChips();
    // The slot's own chip is left out because the new one would replace it. With 10025 in period
    // 1, 20025 may take its place there, but is a repeat in period 2.
    others[period - 1] = 0;
    return std::ranges::any_of(others, [chip](int other) { return other != 0 && KindOf(other) == KindOf(chip); });
}

std::map<int, float> ChipPlan::Totals() const {
    std::map<int, int> chipOfKind;
    std::map<int, float> totals;
    for (const auto& [slot, id] : m_chips) {
        const oChipConfig* chip = g_config->GetAllChipInfo().GetChip(id);
        if (!chip || chip->chip_type == kSuperChipType) continue;
        // Levels of one kind are summed under the id met first: 10025 adding 2 and then 20025
        // adding 3 give 5 under 10025.
        totals[chipOfKind.emplace(KindOf(id), id).first->second] += chip->combine_number;
    }
    return totals;
}

std::string ChipPlan::GetPlanJson() const {
    std::string json = "[";
    for (const auto& [slot, chip] : m_chips) json += tools::Format(R"({"slot_id":"%d","chip_id":"%d"},)", slot, chip);
    // Takes off the last comma. An empty plan has none, and would lose its opening bracket.
    if (!m_chips.empty()) json.pop_back();
    return json + "]";
}

}  // namespace game
