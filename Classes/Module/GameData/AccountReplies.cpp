/*
 * Turns the JSON values of web replies into the account's records. Each Store function reads one
 * kind of reply, skips elements that lack a needed field, and passes the rest to the methods of
 * the records or inserts them directly. Most of them add to what is already held, so the records
 * of an earlier account have to be cleared first, while StoreSlots starts from an empty record and
 * StorePlans replaces plan by plan. Some also report totals to the analytics or push an event once
 * the data is in place.
 */
#include "Module/GameData/AccountReplies.h"

#include <charconv>
#include <string>
#include <utility>

#include "API/ICore.h"
#include "Module/Common/Analytics.h"
#include "Module/Interface/IConfig.h"

namespace game {
namespace {

/// An account that has not fought yet has no "rank" object.
std::optional<AccountDetail> ReadRank(const JsonNode& rank) {
    // A default record, unlike nullopt, makes StoreDetail overwrite the earlier rank.
    if (!rank.IsObject()) return AccountDetail{};
    JsonFields fields(rank);
    // Members of a braced list are initialized in order and before the call, so every field has
    // been read when IfComplete decides. tank_use_times is not part of this object, and
    // StoreDetail fills it in.
    return fields.IfComplete(AccountDetail{.rank_id = fields.TextInt("rank_id"),
                                           .star = fields.TextInt("star"),
                                           .kill_numbers = fields.TextInt("kill_numbers"),
                                           .first_times = fields.TextInt("first_times"),
                                           .season_max = fields.TextInt("season_max"),
                                           .total_game_nums = fields.TextInt("total_game_nums"),
                                           .his_kill_numbers = fields.TextInt("his_kill_numbers"),
                                           .his_first_times = fields.TextInt("his_first_times"),
                                           .his_max = fields.TextInt("his_max"),
                                           .his_total_game_nums = fields.TextInt("his_total_game_nums")});
}

std::optional<Friend> ReadListedFriend(const JsonNode& item) {
    JsonFields fields(item);
    // tank_id is read past the JsonFields, so a friend without one is still listed, with 0.
    return fields.IfComplete(Friend{.id = fields.TextInt64("target"),
                                    .rank_id = fields.TextInt("rank_id"),
                                    .name = fields.Text("name"),
                                    .level = fields.TextInt("level"),
                                    .star = fields.TextInt("star"),
                                    .tank_id = item["tank_id"].AnyInt().value_or(0),
                                    .headimgurl = fields.Text("headimgurl"),
                                    .head_board = fields.TextInt("head_board")});
}

/// Two numbers in texts from each element of a list that has both.
std::vector<std::pair<int, int>> ReadPairs(const JsonNode& list, const char* firstKey, const char* secondKey) {
    // Order and repeated keys are kept here. What happens to a repeated key is up to the container
    // the caller puts the pairs in.
    std::vector<std::pair<int, int>> pairs;
    for (const JsonNode& item : list.Items()) {
        const auto first = item[firstKey].TextInt();
        const auto second = item[secondKey].TextInt();
        if (first && second) pairs.emplace_back(*first, *second);
    }
    return pairs;
}

}  // namespace

void StoreTanks(const JsonNode& value, Account& account) {
    // Both lists must be present before either is stored, so a malformed reply changes nothing.
    if (!value["tank"].IsArray() || !value["skin"].IsArray()) return;
    AccountTanks& held = account.tanks;

    for (const JsonNode& item : value["tank"].Items()) {
        JsonFields fields(item);
        const int id = fields.TextInt("tank_id");
        const int useTimes = fields.TextInt("use_times");
        const int freeTimes = fields.TextInt("free_times");
        // The check comes after all three reads, because it covers the fields read so far.
        if (!fields.Complete()) continue;
        held.AddTank(id, freeTimes);
        // A count already recorded for the tank stays. The count is stored even if free_times is 0
        // and AddTank therefore added no tank.
        held.use_times.try_emplace(id, useTimes);
    }
    Track("account_own_tank_num", std::to_string(held.tanks.size()));

    for (const auto& [id, freeTimes] : ReadPairs(value["skin"], "skin_id", "free_times")) held.AddSkin(id, freeTimes);
    Track("account_own_skin_num", std::to_string(held.skins.size()));
}

void StoreChips(const JsonNode& value, Account& account) {
    for (const JsonNode& item : value.Items()) {
        const auto id = item["item_id"].AnyInt();
        const auto count = item["count"].AnyInt();
        // AddChip sums, so an id listed twice with counts 2 and 3 ends up with 5 more chips.
        if (id && count) account.chips.AddChip(*id, *count);
    }
}

void StoreSlots(const JsonNode& value, Account& account) {
    UnlockedSlotInfo& slots = account.slots;
    slots = {};
    for (const JsonNode& item : value.Items()) {
        if (const auto id = item.Int()) slots.unlocked.push_back(*id);
    }
    // The unlocked list must be complete by now, since a slot can be unlocked next only if its
    // predecessor is in it. If slot 2 follows 1 and slot 3 follows 2, an unlocked list of just 1
    // makes 2 unlockable and leaves 3 locked.
    for (const auto& [id, slot] : g_config->GetAllSlotInfo()) {
        const bool reachable = slot.pre_slot == UnlockedSlotInfo::kNoSlot || slots.IsUnlocked(slot.pre_slot);
        if (reachable && !slots.IsUnlocked(id)) slots.unlockable.push_back(id);
    }
}

void StorePlans(const JsonNode& value, Account& account) {
    for (const auto& [plan, slots] : value.Members()) {
        int id = 0;
        // The plan's number is the member's key, as text. A key that does not start with a number
        // that fits an int is skipped, as is a plan that is not a list.
        if (!slots.IsArray() || std::from_chars(plan.data(), plan.data() + plan.size(), id).ec != std::errc()) continue;
        const auto chipBySlot = ReadPairs(slots, "slot_id", "chip_id");
        account.plans.AddPlan(id, {chipBySlot.begin(), chipBySlot.end()});
    }
}

void StoreDetail(const JsonNode& value, Account& account) {
    if (!value.IsObject()) return;
    if (std::optional<AccountDetail> detail = ReadRank(value["rank"])) {
        // The new record comes without use counts, so the old ones are moved over before the
        // assignment would discard them. If the rank is incomplete, the earlier record stays, and
        // the counts and head boards below are still read.
        detail->tank_use_times = std::move(account.detail.tank_use_times);
        account.detail = std::move(*detail);
    }
    const auto useTimes = ReadPairs(value["tank"], "tank_id", "use_times");
    // insert leaves the count of a tank that is already in the map untouched.
    account.detail.tank_use_times.insert(useTimes.begin(), useTimes.end());

    for (const JsonNode& item : value["head_board"].Items()) {
        if (const auto id = item["head_board"].AnyInt()) account.info.head_boards.insert(*id);
    }
}

void StoreFriends(const JsonNode& value, Account& account) {
    const std::vector<JsonNode> items = value["friend"].Items();
    if (value["friend"].IsArray()) {
        for (const JsonNode& item : items) {
            if (auto added = ReadListedFriend(item)) account.friends.AddFriend(std::move(*added));
        }
        // Sorting once after the last friend is enough, and it comes before the event so that its
        // listeners find the sorted list up to date.
        account.friends.SortFriendsByStatus();
        g_core->PushEvent(EVENT_REQUEST_ALL_FRIEND_INFO_SUCCESS);
    }
    Track("account_friend_num", std::to_string(items.size()));
}

void StoreUnlockLevels(const JsonNode& value, Account& account) {
    const auto levels = ReadPairs(value, "match_type", "open_level");
    // A match type that already has a level keeps it.
    account.unlockLevels.insert(levels.begin(), levels.end());
}

}  // namespace game
