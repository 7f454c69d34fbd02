/*
 * Books rewards that the server has granted into the local account data and then shows them to the
 * player. HandOutRewards reads the list into grants, applies them one by one while a Haul collects
 * the money and the entries to display, and pays the money in one sum at the end. GainGold,
 * GainDiamonds and GainTank are the single steps, open to other panels too; the two for money also
 * refresh the lobby's money display.
 */
#include "Module/UI/Main/RewardHandOut.h"

#include "API/ICore.h"
#include "Module/Common/Analytics.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIDataCount.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Rewards.h"
#include "Module/UI/Main/LobbyScene.h"

namespace game {
namespace {

/// The surplus of a trial of which nothing could be kept.
constexpr int kAllSurplus = -1;

// One entry of the server's list. Which members matter depends on `kind`: chips go by chipId,
// while `id` names the thing for the other kinds that are not money.
struct Grant {
    int kind;
    int amount;
    int id;  ///< The tank, skin or head board.
    int chipId;
    int surplus;  ///< How many trial battles were too many.
    // The coins given in exchange for the surplus.
    int surplusGold;
};

/// What a whole list comes to.
struct Haul {
    int gold = 0;
    int diamonds = 0;
    // Kept apart from `gold` because the closing notice names just this part; both are paid
    // together.
    int surplusGold = 0;
    std::vector<oReward_Display_Params> entries = {};
};

// An entry with a missing field is skipped, and the rest of the list is still handed out.
std::vector<Grant> ReadGrants(const JsonNode& rewards) {
    std::vector<Grant> grants;
    for (const JsonNode& item : rewards.Items()) {
        JsonFields fields(item);
        const Grant grant{.kind = fields.TextInt("type"),
                          .amount = fields.TextInt("amount"),
                          .id = fields.TextInt("param"),
                          .chipId = fields.TextInt("param_res"),
                          .surplus = fields.TextInt("is_full"),
                          .surplusGold = fields.TextInt("convert_gold")};
        if (fields.Complete()) grants.push_back(grant);
    }
    return grants;
}

template <class Holding>
int TrialsAfter(const Grant& grant, const std::map<int, Holding>& holdings) {
    const auto held = holdings.find(grant.id);
    const long long before = held == holdings.end() ? 0 : held->second.free_times;
    // The surplus comes off before the new battles are added. With 5 held, 3 granted and 2 too
    // many, the result is 5 - 2 + 3 = 6. It is the new total, not the increase, and something not
    // yet held counts as 0.
    return ClampedSum(before - grant.surplus, grant.amount);
}

void ConvertSurplus(const Grant& grant, Haul& haul) {
    // Passes for kAllSurplus and for a surplus of 1 or more. With 0 the whole trial was kept, so
    // there is nothing to convert.
    if (grant.surplus != kAllSurplus && grant.surplus < 1) return;
    haul.surplusGold = ClampedSum(haul.surplusGold, grant.surplusGold);
}

/// Money is only summed up; all else goes to the account at once.
void Apply(const Grant& grant, Haul& haul) {
    AccountTanks& garage = g_gamedata->GetAccountTanks();
    switch (grant.kind) {
        case eReward_Gold:
            haul.gold = ClampedSum(haul.gold, grant.amount);
            return haul.entries.push_back({.gold = grant.amount});
        case eReward_Diamond:
            haul.diamonds = ClampedSum(haul.diamonds, grant.amount);
            return haul.entries.push_back({.diamond = grant.amount});
        case eReward_Chip:
            g_gamedata->GetChipPack().AddChip(grant.chipId, grant.amount);
            return haul.entries.push_back({.chip_id = grant.chipId, .chip_count = grant.amount});
        case eReward_Tank: GainTank(grant.id); return haul.entries.push_back({.tank_id = grant.id});
        case eReward_Skin:
            garage.AddSkin(grant.id, kOwnedForGood);
            Track("account_own_skin_num", std::ssize(garage.skins));
            return haul.entries.push_back({.skin_id = grant.id});
        case eReward_TankTrial:
            // With kAllSurplus the holding must stay untouched. Put into TrialsAfter, the -1 would
            // act as a number and add a battle.
            if (grant.surplus != kAllSurplus) garage.AddTank(grant.id, TrialsAfter(grant, garage.tanks));
            ConvertSurplus(grant, haul);
            // The display names the full amount granted, even if part of it or all of it became
            // coins.
            return haul.entries.push_back({.trial_tank_id = grant.id, .tank_trial_count = grant.amount});
        case eReward_SkinTrial:
            if (grant.surplus != kAllSurplus) garage.AddSkin(grant.id, TrialsAfter(grant, garage.skins));
            ConvertSurplus(grant, haul);
            return haul.entries.push_back({.trial_skin_id = grant.id, .skin_trial_count = grant.amount});
        case eReward_HeadBoard:
            g_gamedata->GetAccountInfo().head_boards.insert(grant.id);
            return haul.entries.push_back({.head_board_id = grant.id});
        // An unknown kind changes nothing and adds no entry to the display.
        default: return;
    }
}

}  // namespace

void HandOutRewards(const JsonNode& rewards, std::function<void()> onDone) {
    const std::vector<Grant> grants = ReadGrants(rewards);
    if (grants.empty()) {
        // With nothing to hand out the caller still has to go on, so onDone runs at once. It is
        // empty if the caller gave none.
        if (onDone) onDone();
        return;
    }

    Haul haul;
    for (const Grant& grant : grants) Apply(grant, haul);
    GainGold(ClampedSum(haul.gold, haul.surplusGold));
    GainDiamonds(haul.diamonds);

    if (haul.surplusGold != 0) {
        // The notice goes between the reward display and the caller's own callback. That callback
        // is moved into the new closure before the closure replaces it in onDone, and the sum is
        // copied because `haul` is gone by the time this runs.
        onDone = [gold = haul.surplusGold, afterNote = std::move(onDone)] {
            ShowNotice(tools::Format("Superfluous experience times has conversed into %d coins", gold), afterNote);
        };
    }
    g_uidatacount->get_reward_display(g_core, haul.entries, std::move(onDone));
}

void GainGold(int amount) {
    // UpdateGold is given the new balance, not the gain: the gain is added to the coins held, and
    // the sum is clamped.
    g_gamedata->UpdateGold(ClampedSum(g_gamedata->GetAccountInfo().gold, amount));
    Track("economy_account_gain_gold", amount);
    ShowMoneyIn(kLobbyScene);
}

void GainDiamonds(int amount) {
    g_gamedata->UpdateDiamond(ClampedSum(g_gamedata->GetAccountInfo().diamond, amount));
    Track("economy_account_gain_diamond", amount);
    ShowMoneyIn(kLobbyScene);
}

void GainTank(int tankId) {
    AccountTanks& garage = g_gamedata->GetAccountTanks();
    garage.AddTank(tankId, kOwnedForGood);
    // Counted after AddTank, so the reported number includes the new tank.
    Track("account_own_tank_num", std::ssize(garage.tanks));
}

}  // namespace game
