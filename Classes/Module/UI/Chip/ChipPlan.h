#pragma once

#include <array>
#include <map>
#include <string>
#include <unordered_map>

namespace game {

/// The plan that the player is working on: a copy of one of the account's, until it is saved.
class ChipPlan {
public:
    static constexpr int kSuperSlots = 3;

    /// An unknown plan is empty.
    void Load(int plan);
    void Fit(int slot, int chip);
    void TakeOut(int slot);
    void Clear();

    bool IsChanged() const { return m_changed; }
    void MarkUnchanged() { m_changed = false; }

    const std::unordered_map<int, int>& ChipBySlot() const { return m_chips; }
    int CountOf(int chip) const;
    /// By period, from the first; 0 where there is none.
    std::array<int, kSuperSlots> SuperChips() const;
    /// Whether this is a super slot, and another one holds a chip of the same kind.
    bool WouldRepeatSuperChip(int slot, int chip) const;
    /// What the ordinary chips add up to for each kind, by the id of one chip of that kind.
    std::map<int, float> Totals() const;

    std::string GetPlanJson() const;

private:
    std::unordered_map<int, int> m_chips;
    bool m_changed = false;
};

}  // namespace game
