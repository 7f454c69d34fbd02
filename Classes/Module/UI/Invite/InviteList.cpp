/*
 * Fills one scroll list with either friends or recommended players, leaving out those who are in
 * the team already. Choosing a tab empties the list and, for the leader only, builds its rows
 * anew; the friend tab also starts a timer that keeps asking for fresh statuses. Refresh rebuilds
 * the showing tab, but is put off while an invite button is pressed. Attach has to come first,
 * because building rows needs the widgets it finds.
 */
#include "Module/UI/Invite/InviteList.h"

#include <algorithm>

#include "API/ICore.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

constexpr int kFriendStatusTimer = 37;
constexpr int kFriendStatusIntervalMs = 5000;

// Brings a friend into the type of the recommended players, so that AddPlayer serves both tabs.
oFriendInfo AsCandidate(const Friend& known) {
    oFriendInfo candidate;
    candidate.set_id(known.id);
    candidate.set_name(known.name);
    candidate.set_status(known.status);
    candidate.set_tank_id(known.tank_id);
    candidate.set_img_url(known.headimgurl);
    candidate.set_head_board(known.head_board);
    return candidate;
}

}  // namespace

void InviteList::Attach(const engine::Node* root) {
    m_friendTab = Find<engine::Button>(root, "pnl_friends/btn_switch_friend");
    m_recommendedTab = Find<engine::Button>(root, "pnl_friends/btn_switch_recomend");
    m_list = Find<engine::ListView>(root, "pnl_friends/lsv_friends");
    m_rowTemplate = Find(root, "pnl_friend");
    OnPress(m_friendTab, [this] { RefreshFriendPanel(); });
    OnPress(m_recommendedTab, [this] { RefreshRecommendFriendPanel(); });
}

void InviteList::StopRefreshing() {
    g_core->KillTimer(this, kFriendStatusTimer);
}

void InviteList::OnTimer(tcore::ICore*, int, const tcore::IContext&, long long) {
    g_gamedata->UpdateFriendsStatus();
}

void InviteList::RefreshFriendPanel() {
    SwitchTab(true);
    // The tab has been switched and emptied by now, so a player who does not lead sees it without
    // rows, and starts no timer.
    if (!m_canInvite()) return;
    g_core->StartTimer(this, kFriendStatusTimer, 0, tcore::kUnlimited, kFriendStatusIntervalMs);
    for (const auto& [id, known] : g_gamedata->GetAccountFriends().sorted) AddPlayer(AsCandidate(known));
}

void InviteList::RefreshRecommendFriendPanel() {
    SwitchTab(false);
    if (!m_canInvite()) return;
    // The timer updates friends' statuses, which this tab does not show.
    StopRefreshing();
    for (const oFriendInfo& candidate : m_recommended) AddPlayer(candidate);
}

void InviteList::Refresh() {
    // A row built anew under a finger would lose its tap, so the list waits until the finger is lifted.
    const auto held = [](const auto& row) { return Find<engine::Widget>(row.second, "btn_invite")->isPressed(); };
    m_refreshWaits = std::ranges::any_of(m_rows, held);
    if (m_refreshWaits) return;
    // The statuses come every few seconds, and must not throw the player back to the top of the list.
    const float percent = m_list->maxOffset() > 0 ? m_list->offset() / m_list->maxOffset() * 100 : 0;
    // The chosen tab's button is disabled, so an enabled friend tab means that the recommended
    // players are showing.
    m_friendTab->isEnabled() ? RefreshRecommendFriendPanel() : RefreshFriendPanel();
    // Comes after the rebuild, which empties the list. An offset of 150 out of 600 was kept as 25
    // percent.
    m_list->jumpToPercent(percent);
}

void InviteList::RemoveRow(long long playerId) {
    // An id without a row gives an empty handle, and nothing happens.
    if (const auto row = m_rows.extract(playerId)) row.mapped()->removeFromParent();
}

void InviteList::SwitchTab(bool toFriends) {
    // Any rebuild also settles a refresh that was waiting.
    m_refreshWaits = false;
    m_list->removeAllChildren();
    m_rows.clear();
    SetTabChosen(m_friendTab, toFriends);
    SetTabChosen(m_recommendedTab, !toFriends);
}

void InviteList::AddPlayer(const oFriendInfo& candidate) {
    const long long id = candidate.id();
    if (m_isMember(id)) return;
    engine::Node* row = AddRow(m_list, m_rowTemplate);
    SetText(row, "txt_name", candidate.name());
    ShowHeadBoard(Find<engine::ImageView>(row, "img_account_head_board"), candidate.head_board());
    ShowHeadIcon(Find(row, "pnl_head_icon"), candidate.img_url(), candidate.tank_id());
    Find<engine::Widget>(row, "btn_invite")->setTouchHandler([this, id](engine::Widget&, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Ended) {
            PlayClick();
            g_core->PushEvent(EVENT_INVITE_FRIEND, id);
        }
        const bool lifted = phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled;
        // Refresh removes all rows, this one included, so nothing may follow it here.
        if (lifted && m_refreshWaits && m_list->isRunning()) Refresh();
    });
    if (PlayerStatusDisplay(Find<engine::Text>(row, "txt_state"), candidate.status())) {
        SetEnabled(row, "btn_invite", candidate.status() == online);
    }
    m_rows[id] = row;
}

}  // namespace game
