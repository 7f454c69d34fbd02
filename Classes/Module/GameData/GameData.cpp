/*
 * Holds the logged-in player's state for the other modules and applies the rules that span several
 * records. The web requests fill the account, the invitations run beside them, and Launch connects
 * both to their events before adding the handlers of this class. Friend statuses take a round trip
 * over the game connection: UpdateFriendsStatus sends the ids, and the answer updates the map,
 * sorts again and pushes an event. Slot states, spare chips and the selected tank are worked out
 * from the records at each call, so they follow every change. Switching accounts clears most of
 * the state, because the replies after the next login largely add to what is there.
 */
#include "Module/GameData/GameData.h"

#include <algorithm>

#include "Module/Common/WebRequest.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IUIMain.h"
#include "Proto/Game.pb.h"
#include "engine/base/Clock.h"
#include "engine/io/Settings.h"

namespace game {
namespace {

/// The `unlock_type` of an account level whose `unlock_param` is a chip slot.
constexpr int kUnlocksSlot = 1;

}  // namespace

GameData::GameData() : m_warInfo(std::make_unique<oSERVER_GAME_INFO>()) {}

// Defined here, where the type m_warInfo points to is complete, as its deletion requires.
GameData::~GameData() = default;

bool GameData::Initialize(tcore::ICore*) {
    // The invitations reach the account through this pointer, so it has to be set before their
    // handlers run.
    g_gamedata = this;
    return true;
}

bool GameData::Launch(tcore::ICore* core) {
    m_requests.Launch(core);
    m_invitations.Launch(core);
    core->RegisterEvent(EVENT_SWITCH_ACCOUNT, HANDLER(GameData::on_switch_account));
    g_connection->Register(SERVER_REQUEST_FRIEND_STATUS_AWS, HANDLER(GameData::OnSERVER_REQUEST_FRIEND_STATUS_AWS));
    return true;
}

void GameData::UpdateFriendsStatus() {
    oCLIENT_REQUEST_FRIEND_STATUS_REQ request;
    for (const auto& entry : m_account.friends.friends) request.add_friend_list(entry.first);
    g_connection->Send(eSession_Gate, CLIENT_REQUEST_FRIEND_STATUS_REQ, request);
}

void GameData::OnSERVER_REQUEST_FRIEND_STATUS_AWS(tcore::ICore* core, ISession*,
                                                  const oSERVER_REQUEST_FRIEND_STATUS_AWS& answer) {
    std::map<long long, Friend>& friends = m_account.friends.friends;
    for (const oFriendInfo& info : answer.info()) {
        const auto found = friends.find(info.id());
        // Ids that are no longer in the map are ignored, and friends missing from the answer keep
        // their last status.
        if (found != friends.end()) found->second.status = info.status();
    }
    m_account.friends.SortFriendsByStatus();
    core->PushEvent(EVENT_REQUEST_FRIEND_STATUS_FINISH);
}

SelectedTankInfo& GameData::GetSelectedTankInfo() {
    const AccountTanks& held = m_account.tanks;
    // With no tank chosen or none held there is nothing to correct, so the selection is returned
    // as it is.
    if (m_selected.tank_id == 0 || held.tanks.empty()) return m_selected;

    // A selected tank can vanish, for example when its last trial battle is used. The first held
    // tank in the map then takes its place, along with its default skin. If just the skin is gone,
    // the tank stays.
    if (!held.tanks.contains(m_selected.tank_id)) {
        m_selected.tank_id = held.tanks.begin()->first;
        SelectDefaultSkin();
    } else if (!held.skins.contains(m_selected.skin_id)) {
        SelectDefaultSkin();
    }
    return m_selected;
}

void GameData::SelectDefaultSkin() {
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(m_selected.tank_id);
    if (TCHECK(role)) m_selected.skin_id = role->skin_default;
}

SlotState GameData::GetSlotState(int plan, int slot) const {
    // A chip in the slot takes precedence, so a filled slot is reported as such whichever list it
    // is in.
    const auto filled = m_account.plans.slots.find(plan);
    if (filled != m_account.plans.slots.end() && filled->second.contains(slot)) return SlotState::Filled;
    if (m_account.slots.IsUnlocked(slot)) return SlotState::Unlocked;
    return m_account.slots.IsUnlockable(slot) ? SlotState::Unlockable : SlotState::Locked;
}

bool GameData::UpdateSlotStatus(int fromLevel, int toLevel) {
    bool unlockedAny = false;
    // The levels come from the server. One beyond the table is enough to report that.
    const AllAccountInfo& levels = g_config->GetAllAccountInfo();
    // Going from level 3 to 5 handles levels 4 and 5. If the table ends at 30 and the server says
    // 50, the loop stops after 31, whose missing record trips the check in UnlockSlotOfLevel. An
    // empty table gives no rounds at all.
    const int lastLevel = std::min(toLevel, levels.empty() ? 0 : levels.rbegin()->first + 1);
    for (int level = std::max(fromLevel, 0); level < lastLevel; ++level) unlockedAny |= UnlockSlotOfLevel(level + 1);
    if (unlockedAny) engine::settings().setFlag(kNewChipSlotSetting, true);
    return unlockedAny;
}

bool GameData::UnlockSlotOfLevel(int level) {
    const oAccountConfig* record = g_config->GetAllAccountInfo().Find(level);
    if (!TCHECK(record) || record->unlock_type != kUnlocksSlot) return false;
    const oSlotConfig* slot = g_config->GetAllSlotInfo().GetSlotConfig(record->unlock_param);
    // A slot that is already unlocked does not count as new, so repeating a level does not raise
    // the flag again.
    if (!slot || m_account.slots.IsUnlocked(slot->slot_id)) return false;
    m_account.slots.UnlockSlot(slot->slot_id, slot->next_slot);
    return true;
}

std::map<int, int> GameData::GetRestChips() const {
    std::map<int, int> rest;
    for (const auto& [chip, held] : m_account.chips.chips) {
        // Only one plan is in use at a time, so the plans share their chips.
        int used = 0;
        for (const auto& [plan, counts] : m_account.plans.chip_counts) {
            // The plan that needs most of a chip decides. With 5 held and plans using 2 and 3, 2
            // are left, and a chip with none left is not in the result.
            if (const auto count = counts.find(chip); count != counts.end()) used = std::max(used, count->second);
        }
        if (held > used) rest[chip] = held - used;
    }
    return rest;
}

void GameData::SetWarInfo(const oSERVER_GAME_INFO& info) {
    *m_warInfo = info;
}

long long GameData::GetServerTick() const {
    return engine::wallClockMs() + m_serverTickDiff;
}

void GameData::GetRankIDAndStar(int& rankId, int& star) const {
    rankId = m_account.detail.rank_id;
    star = m_account.detail.star;
}

void GameData::on_switch_account(tcore::ICore*) {
    WebResponder::ForgetEarlierAccounts();
    m_account.info.flags = {};
    m_account.info.expedition_progress = AccountInfo::kNoExpeditionProgress;
    m_account.info.head_boards.clear();
    m_account.tanks = {};
    m_account.friends = {};
    m_account.chips = {};
    m_account.slots = {};
    m_account.plans = {};
    m_invitations.Clear();

    // The other statistics stay until the next login replaces them.
    AccountDetail& detail = m_account.detail;
    detail.rank_id = AccountDetail{}.rank_id;
    detail.star = 0;
    if (detail.season_max < 0) detail.season_max = detail.his_max = 0;
    // StoreDetail carries this map over and does not overwrite its entries, so the next account
    // would otherwise see the counts of this one.
    detail.tank_use_times.clear();
}

}  // namespace game
