#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Proto/Common.pb.h"
#include "Public/TString.h"

/// What the screens remember for the length of one login.
struct LobbyFlags {
    bool first_charge_queued = false;
    bool friend_requests_asked = false;
    bool activity_shown = false;
    /// Makes the next reload of the expedition ladder open its screen.
    bool reopen_expedition = false;
};

struct AccountInfo {
    static constexpr int kNoExpeditionProgress = -1;

    /// The avatar frame in use.
    int head_board = 0;
    long long account = 0;
    tlib::TString<256> name;
    int level = 0;
    int exp = 0;
    int gold = 0;
    int diamond = 0;
    long long endtime = 0;
    long long createtime = 0;
    std::string headimgurl;
    int last_tank_id = 0;
    LobbyFlags flags;
    /// The last expedition enemy beaten.
    int expedition_progress = kNoExpeditionProgress;
    /// Proves the login to the web API and the game servers.
    tlib::TString<256> token;
    /// The avatar frames owned.
    std::set<int> head_boards;
};

/// The `free_times` of a tank or skin that is not on trial. Any other value counts the trial battles left.
inline constexpr int kOwnedForGood = -1;

struct AccountTank {
    int tank_id = 0;
    int free_times = 0;
};

struct AccountSkin {
    int skin_id = 0;
    int free_times = 0;
};

struct ExpeditionTank {
    int tank_id = 0;
};

/// The tanks and skins held, for good or on trial.
struct AccountTanks {
    /// What is owned for good stays so, and 0 free times add nothing.
    void AddTank(int id, int freeTimes);
    void AddSkin(int id, int freeTimes);

    /// Owned for good.
    bool HasTank(int id) const;
    bool HasSkin(int id) const;
    /// Held on trial.
    bool HasTankTry(int id) const;
    bool HasSkinTry(int id) const;
    /// Nothing for what is not on trial.
    std::optional<int> TankTrialsLeft(int id) const;
    std::optional<int> SkinTrialsLeft(int id) const;

    /// Counts a battle for a tank that has a use count.
    void UpdateTankUseTimes(int id);
    /// Uses up one trial battle; after the last, the tank or skin is gone.
    void UpdateTankFreeTimes(int id);
    void UpdateSkinFreeTimes(int id);

    /// The tank with the lowest id that is not damaged, or null.
    const AccountTank* GetExpeditionFirstUndamageTank() const;

    std::map<int, AccountTank> tanks;
    std::map<int, AccountSkin> skins;
    /// Battles fought, by tank id.
    std::map<int, int> use_times;
    /// The tanks lost in today's expedition.
    std::map<int, ExpeditionTank> damaged_tanks;
};

struct ChipPack {
    void AddChip(int id, int count);
    int GetChipCount(int id) const;
    /// Turns `used` of chip `from` into `made` of chip `to`. False, with nothing changed, when there are too few.
    bool SynthesisChip(int from, int used, int to, int made);

    /// The number held by chip id, highest id first.
    std::map<int, int, std::greater<>> chips;
};

struct UnlockedSlotInfo {
    /// In place of a slot id where there is no slot before or after.
    static constexpr int kNoSlot = -1;
    /// The slots of type 1 have the ids 100 to 199, and so on up to type 3.
    static constexpr int kSlotsPerType = 100;

    /// Unlocks a slot that is unlockable, and makes `next` unlockable.
    void UnlockSlot(int slot, int next);
    bool IsUnlocked(int slot) const;
    bool IsUnlockable(int slot) const;
    /// How many slots of a type, 1 to 3, are unlocked.
    int CountUnlocked(int slotType) const;

    std::vector<int> unlocked;
    /// Those that can be unlocked next.
    std::vector<int> unlockable;
};

/// The chip plans.
struct PlanSlots {
    /// Replaces a plan with `chipBySlot`.
    void AddPlan(int plan, const std::unordered_map<int, int>& chipBySlot);

    /// By plan: the chip in each slot.
    std::unordered_map<int, std::unordered_map<int, int>> slots;
    /// By plan: the number of slots that hold each chip.
    std::unordered_map<int, std::unordered_map<int, int>> chip_counts;
};

/// The rank, and the statistics of this season and (`his_`) of all time.
struct AccountDetail {
    /// Folds in one finished battle.
    void UpdateDetail(int rankId, int stars, int kills, bool first, int best, int tankId, int games);
    void UpdateTankUseTimes(int tankId);

    int rank_id = 1;
    int star = 0;
    int kill_numbers = 0;
    int first_times = 0;
    int season_max = 0;
    int total_game_nums = 0;
    int his_kill_numbers = 0;
    int his_first_times = 0;
    int his_max = 0;
    int his_total_game_nums = 0;
    /// Battles fought, by tank id.
    std::unordered_map<int, int> tank_use_times = {};
};

struct Friend {
    long long id = 0;
    int rank_id = 0;
    std::string name = {};
    int level = 0;
    int star = 0;
    int tank_id = 0;
    std::string headimgurl = {};
    int head_board = 0;
    eFriendStatus status = offline;
};

struct Friends {
    using Entry = std::pair<long long, Friend>;

    /// A friend who is there already stays unchanged. `sorted` follows with the next `SortFriendsByStatus`.
    void AddFriend(Friend added);
    void SortFriendsByStatus();
    static bool CmpByStatus(const Entry& a, const Entry& b) { return a.second.status > b.second.status; }

    std::map<long long, Friend> friends;
    /// Online first, then in a game, then offline.
    std::vector<Entry> sorted;
    /// The friend requests not yet answered, oldest first.
    std::list<oFriendAdd> requests;
    /// A question about a request is on screen.
    bool asking = false;
};

/// What the player goes into battle with; 0 until chosen.
struct SelectedTankInfo {
    int tank_id = 0;
    int skin_id = 0;
};
