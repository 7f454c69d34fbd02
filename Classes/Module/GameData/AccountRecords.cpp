/*
 * Changes and queries the player's records, keeping them consistent as server replies and game
 * results come in. Tanks and skins share four templates over a map by id, in which free_times is
 * either kOwnedForGood or the number of trial battles left. Running totals go through AddTo, which
 * stops at the limits of int instead of overflowing. The chip counts of a plan and the sorted
 * friends are derived data, rebuilt from their source by AddPlan and SortFriendsByStatus.
 */
#include "Module/Interface/AccountRecords.h"

#include <algorithm>
#include <limits>

#include "Public/MultiSys.h"

namespace {

/// The amounts come from the server, so their sum may not fit.
void AddTo(int& total, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in long long, so 2147483647 plus 1 stays at 2147483647 instead of
    // overflowing.
    total =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(total) + amount, Limits::min(), Limits::max()));
}

// Tanks and skins are held by the same rules.

template <class Item>
void Grant(std::map<int, Item>& held, int id, int freeTimes) {
    // An entry with 0 battles would be neither owned nor on trial, a state that IsOnTrial checks
    // against, so nothing is stored.
    if (freeTimes == 0) return;
    Item& item = held.try_emplace(id, Item{id, freeTimes}).first->second;
    // A new trial replaces the battles left and does not add to them: 3 left and a grant of 5 give
    // 5. An item owned for good is not turned back into a trial.
    if (item.free_times != kOwnedForGood) item.free_times = freeTimes;
}

template <class Item>
bool IsOwned(const std::map<int, Item>& held, int id) {
    const auto found = held.find(id);
    return found != held.end() && found->second.free_times == kOwnedForGood;
}

template <class Item>
bool IsOnTrial(const std::map<int, Item>& held, int id) {
    const auto found = held.find(id);
    if (found == held.end()) return false;
    TCHECK(found->second.free_times != 0);
    return found->second.free_times != kOwnedForGood;
}

template <class Item>
void UseTrialBattle(std::map<int, Item>& held, int id) {
    const auto found = held.find(id);
    if (found == held.end()) return;
    int& left = found->second.free_times;
    // A count of 1 drops to 0 and the item is erased, so no used-up trial stays in the map.
    if (left > 0) --left;
    if (left == 0) held.erase(found);
}

}  // namespace

void AccountTanks::AddTank(int id, int freeTimes) {
    Grant(tanks, id, freeTimes);
}

void AccountTanks::AddSkin(int id, int freeTimes) {
    Grant(skins, id, freeTimes);
}

bool AccountTanks::HasTank(int id) const {
    return IsOwned(tanks, id);
}

bool AccountTanks::HasSkin(int id) const {
    return IsOwned(skins, id);
}

bool AccountTanks::HasTankTry(int id) const {
    return IsOnTrial(tanks, id);
}

bool AccountTanks::HasSkinTry(int id) const {
    return IsOnTrial(skins, id);
}

// Gives nullopt both for a tank that is not held and for one owned for good. The check also
// guarantees that at() finds the entry.
std::optional<int> AccountTanks::TankTrialsLeft(int id) const {
    if (!HasTankTry(id)) return std::nullopt;
    return tanks.at(id).free_times;
}

std::optional<int> AccountTanks::SkinTrialsLeft(int id) const {
    if (!HasSkinTry(id)) return std::nullopt;
    return skins.at(id).free_times;
}

void AccountTanks::UpdateTankUseTimes(int id) {
    const auto found = use_times.find(id);
    if (found != use_times.end()) AddTo(found->second, 1);
}

void AccountTanks::UpdateTankFreeTimes(int id) {
    UseTrialBattle(tanks, id);
}

void AccountTanks::UpdateSkinFreeTimes(int id) {
    UseTrialBattle(skins, id);
}

// Goes through the tanks in map order and counts trial tanks too. The pointer leads into the map,
// so it is invalid once that entry is erased, for example by the last trial battle.
const AccountTank* AccountTanks::GetExpeditionFirstUndamageTank() const {
    for (const auto& [id, tank] : tanks) {
        if (!damaged_tanks.contains(id)) return &tank;
    }
    return nullptr;
}

void ChipPack::AddChip(int id, int count) {
    AddTo(chips[id], count);
}

int ChipPack::GetChipCount(int id) const {
    const auto found = chips.find(id);
    return found != chips.end() ? found->second : 0;
}

bool ChipPack::SynthesisChip(int from, int used, int to, int made) {
    const auto source = chips.find(from);
    // The checks come before the first change, so a refused synthesis leaves the pack as it was.
    // Using exactly the number held is allowed and removes the entry.
    if (source == chips.end() || used < 0 || source->second < used) return false;
    source->second -= used;
    if (source->second == 0) chips.erase(source);
    AddChip(to, made);
    return true;
}

void UnlockedSlotInfo::UnlockSlot(int slot, int next) {
    const auto found = std::ranges::find(unlockable, slot);
    if (!TCHECK(found != unlockable.end())) return;
    // The slot moves from one list to the other, and its successor becomes the next one that can
    // be unlocked, unless the chain ends here.
    unlockable.erase(found);
    unlocked.push_back(slot);
    if (next != kNoSlot) unlockable.push_back(next);
}

bool UnlockedSlotInfo::IsUnlocked(int slot) const {
    return std::ranges::find(unlocked, slot) != unlocked.end();
}

bool UnlockedSlotInfo::IsUnlockable(int slot) const {
    return std::ranges::find(unlockable, slot) != unlockable.end();
}

int UnlockedSlotInfo::CountUnlocked(int slotType) const {
    return static_cast<int>(std::ranges::count(unlocked, slotType, [](int slot) { return slot / kSlotsPerType; }));
}

void PlanSlots::AddPlan(int plan, const std::unordered_map<int, int>& chipBySlot) {
    // Replaces an earlier version of the plan as a whole. The counts are cleared for the same
    // reason: slots with chips 7, 7 and 9 give 2 for chip 7 and 1 for chip 9.
    slots[plan] = chipBySlot;
    std::unordered_map<int, int>& counts = chip_counts[plan];
    counts.clear();
    for (const auto& [slot, chip] : slots[plan]) ++counts[chip];
}

void AccountDetail::UpdateDetail(int rankId, int stars, int kills, bool first, int best, int tankId, int games) {
    rank_id = rankId;
    star = stars;
    AddTo(kill_numbers, kills);
    AddTo(his_kill_numbers, kills);
    AddTo(total_game_nums, games);
    AddTo(his_total_game_nums, games);
    if (first) {
        AddTo(first_times, 1);
        AddTo(his_first_times, 1);
    }
    // With season_max 10 and his_max 50, a best of 20 sets season_max to 20 and leaves his_max at
    // 50.
    if (best > season_max) {
        season_max = best;
        his_max = std::max(his_max, best);
    }
    UpdateTankUseTimes(tankId);
}

void AccountDetail::UpdateTankUseTimes(int tankId) {
    AddTo(tank_use_times[tankId], 1);
}

void Friends::AddFriend(Friend added) {
    const long long id = added.id;
    // emplace does not overwrite, so a friend already listed under this id keeps the old record.
    friends.emplace(id, std::move(added));
}

void Friends::SortFriendsByStatus() {
    // The list is rebuilt from the map, so a change there shows up in this order after the next
    // call. Friends that compare equal stay in ascending order of id.
    sorted.assign(friends.begin(), friends.end());
    std::ranges::stable_sort(sorted, CmpByStatus);
}
