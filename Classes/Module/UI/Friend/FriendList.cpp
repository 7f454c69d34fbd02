/*
 * Keeps a scrolling list of friends in step with the account's sorted friends. Enter finds the
 * list and asks for the friends; EVENT_ALL_FRIENDS then adds rows up to the end of the current
 * page, and a finger lifted after the list has touched its bottom turns the page and pushes that
 * event again. Rows are matched to entries of `sorted` by position, and a finished status request
 * redraws them that way. The handlers stay registered after Launch, so outside the scene a null
 * m_list and an empty m_rows leave them nothing to do.
 */
#include "Module/UI/Friend/FriendList.h"

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Stars.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

constexpr size_t kFriendsPerPage = 6;
constexpr float kPercentAfterPaging = 70;
constexpr int kStatusTimer = 38;
constexpr int kStatusIntervalMs = 5000;
constexpr int kStarsInUpperRow = 3;

}  // namespace

// A rank with more stars than a row may hold shows the number as text and gets no slots; an
// unknown rank gets neither.
void ShowFriendStars(int star, engine::Node* upperRow, engine::Node* lowerRow, int rankId, const engine::Node* card) {
    const oRankConfig* rank = g_config->GetAllRankInfo().GetRankById(rankId);
    const bool counted = rank && rank->star_count > kMostStarsInARow;
    SetVisible(card, "pnl_star_result", counted);
    SetVisible(card, "txt_star_num_result", counted);
    SetText(card, "txt_star_num_result", tools::Format("   X %d", star));

    // One slot fewer than star_count, and never below zero. For a star_count of 5 that is not
    // counted, there are 4 slots: 3 above and 1 below. With 4 stars the lower row is given max(4,
    // 3) - 3 = 1 of them, with 2 stars max(2, 3) - 3 = 0.
    const int slots = rank && !counted ? std::max(rank->star_count, 1) - 1 : 0;
    const int upper = std::min(slots, kStarsInUpperRow);
    const engine::Node* slot = Find(CurrentRoot(), "pnl_friend/pnl_star");
    ShowStarSlots(upperRow, slot, "img_star", upper, star);
    ShowStarSlots(lowerRow, slot, "img_star", slots - upper, std::max(star, upper) - upper);
}

void FriendList::Row::Show(const Friend& shown) {
    friendId = shown.id;
    ShowHeadBoard(Find<engine::ImageView>(node, "img_head_board"), shown.head_board);
    ShowHeadIcon(Find(node, "pnl_head_icon"), shown.headimgurl, shown.tank_id);
    SetText(node, "txt_player_name", shown.name);
    if (!PlayerStatusDisplay(Find<engine::Text>(node, "txt_state"), shown.status)) SetText(node, "txt_state", "");
    if (const oRankConfig* rank = g_config->GetAllRankInfo().GetRankById(shown.rank_id)) {
        SetText(node, "txt_rank", rank->rank_name);
        SetPicture(node, "img_rank", RankPicture(*rank));
    }
    ShowFriendStars(shown.star, Find(node, "lsv_star_up"), Find(node, "lsv_star_down"), shown.rank_id, node);

    // The names change with the friend, so the row must reach its buttons through the stored refs.
    // The handler keeps a copy of the id, because it outlives `shown`.
    detailButton->setName(std::to_string(shown.id));
    messageButton->setName(std::to_string(shown.id));
    OnPress(detailButton, [id = shown.id] { g_core->PushEvent(EVENT_FRIEND_DISPLAY_DETAIL, id); });
}

void FriendList::Launch() {
    g_core->RegisterEvent(EVENT_REQUEST_ALL_FRIEND_INFO_SUCCESS,
                          HANDLER(FriendList::on_request_all_friend_info_success));
    g_core->RegisterEvent(EVENT_ALL_FRIENDS, HANDLER(FriendList::on_all_friends));
    g_core->RegisterEvent(EVENT_REQUEST_FRIEND_STATUS_FINISH, HANDLER(FriendList::on_request_friend_status_finish));
}

void FriendList::Enter() {
    m_list = Find<engine::ListView>(CurrentRoot(), "pnl_friend/lsv_my_friend");
    m_list->setTouchHandler([this](engine::Widget&, engine::TouchPhase phase) { OnListTouched(phase); });
    // Reaching the bottom only sets a flag; OnListTouched turns the page when the finger is
    // lifted.
    m_list->setEdgeHandler([this](engine::ListView::Edge edge) {
        if (edge == engine::ListView::Edge::Bottom) m_reachedBottom = true;
    });
    m_pages = 1;
    m_reachedBottom = false;
    g_core->PushEvent(EVENT_REQUEST_ALL_FRIEND);
    g_core->StartTimer(this, kStatusTimer, 0, tcore::kUnlimited, kStatusIntervalMs);
}

// Clearing both the rows and the list is what makes later events harmless, and IsShown false,
// until the next Enter.
void FriendList::Exit() {
    g_core->KillTimer(this, kStatusTimer);
    m_rows.clear();
    m_list = nullptr;
}

void FriendList::OnTimer(tcore::ICore*, int, const tcore::IContext&, long long) {
    g_gamedata->UpdateFriendsStatus();
}

void FriendList::SetShown(bool shown) {
    if (m_list) m_list->setVisible(shown);
}

// Needs the list, so callers check IsShown first. The rows and the list's children must go
// together: on_all_friends takes m_rows.size() as the place of the next friend to add.
void FriendList::ShowFromTheTop() {
    m_pages = 1;
    m_rows.clear();
    m_list->removeAllChildren();
    g_core->PushEvent(EVENT_ALL_FRIENDS);
}

// Does nothing for a friend who has no row, such as one on a page not yet reached. The gap is not
// filled here; the next EVENT_ALL_FRIENDS adds what is lacking.
void FriendList::RemoveRow(long long friendId) {
    const auto row = std::ranges::find(m_rows, friendId, &Row::friendId);
    if (row == m_rows.end()) return;
    row->node->removeFromParent();
    m_rows.erase(row);
}

void FriendList::on_request_all_friend_info_success(tcore::ICore* core) {
    if (IsShown()) core->PushEvent(EVENT_ALL_FRIENDS);
}

void FriendList::on_all_friends(tcore::ICore*) {
    if (!m_list) return;
    m_list->setVisible(true);
    SetVisible(CurrentRoot(), "pnl_friend/pnl_search_result", false);

    const std::vector<Friends::Entry>& friends = g_gamedata->GetAccountFriends().sorted;
    // Undoes a page turn that went past the end. With 8 friends page 2 passes (8 < 6 is false) and
    // brings the rows to 8, while page 3 fails (8 < 12) and the page goes back to 2. Page 1 always
    // passes, so m_pages never drops to 0.
    if (friends.size() < (m_pages - 1) * kFriendsPerPage) {
        --m_pages;
        return;
    }
    // From where the rows end, which after a deletion is not where the page begins.
    while (m_rows.size() < std::min(friends.size(), m_pages * kFriendsPerPage)) {
        AddFriendRow(friends[m_rows.size()].second);
    }
    g_gamedata->UpdateFriendsStatus();
    // Applies to every EVENT_ALL_FRIENDS after the first page, not only to one that follows a page
    // turn.
    if (m_pages != 1) m_list->jumpToPercent(kPercentAfterPaging);
}

void FriendList::AddFriendRow(const Friend& shown) {
    engine::Node* node = AddRow(m_list, Find(CurrentRoot(), "pnl_friend/pnl_friend_item"));
    // The buttons must be found before Show, which renames them. The reference is good only until
    // the next row is added, since the vector may then move its rows.
    Row& row = m_rows.emplace_back(Row{.node = node,
                                       .detailButton = Find<engine::Widget>(node, "btn_detail"),
                                       .messageButton = Find<engine::Widget>(node, "btn_send_message")});
    row.Show(shown);
    SetText(node, "txt_level", tools::Format("Lv.%d", shown.level));
    OnPress(row.messageButton, [] {});
}

// The flag is cleared only on a lift, so moves in between keep it, and one lift turns one page at
// most. An edge reached after the finger has gone counts at the next lift.
void FriendList::OnListTouched(engine::TouchPhase phase) {
    const bool lifted = phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled;
    if (!lifted || !std::exchange(m_reachedBottom, false)) return;
    ++m_pages;
    g_core->PushEvent(EVENT_ALL_FRIENDS);
}

// A new order of the friends moves no rows: each row is filled again with the friend now at its
// place, and its id, button names and handler change with him. The shorter of the two lengths
// bounds the loop, as not every friend has a row.
void FriendList::on_request_friend_status_finish(tcore::ICore*) {
    const std::vector<Friends::Entry>& friends = g_gamedata->GetAccountFriends().sorted;
    for (size_t place = 0; place < std::min(friends.size(), m_rows.size()); ++place) {
        m_rows[place].Show(friends[place].second);
        SetText(m_rows[place].node, "txt_level", friends[place].second.level);
    }
}

}  // namespace game
