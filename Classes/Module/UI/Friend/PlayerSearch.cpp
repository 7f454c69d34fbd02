/*
 * Looks a player up by the id typed in the search bar and shows the answer as a card, or as a
 * failure panel, where the friend list stood. The button only pushes an event; its handler hides
 * the list and sends the web request, and the reply handler fills the result panel. Enter builds
 * the input field, so it has to run before a search can read it. Both handlers leave early in
 * other scenes, because the widgets they use belong to the friends scene.
 */
#include "Module/UI/Friend/PlayerSearch.h"

#include "Module/Common/FriendRecord.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Friend/FriendList.h"

namespace game {
namespace {

constexpr int kSearchPlayer = 42;
constexpr int kCodeNoSuchPlayer = 7;
// Enough for any positive 64-bit id: the largest, 9223372036854775807, has 19 digits.
constexpr int kLongestId = 20;
constexpr float kRankScale = 0.3f;
constexpr const char* kPrompt = "Please input player's id";

engine::Node* ResultPanel() {
    return Find(CurrentRoot(), "pnl_friend/pnl_search_result");
}

// Exactly one of the two panels shows, so a card from an earlier search cannot stay beside a
// failure.
void ShowResult(bool found) {
    ResultPanel()->setVisible(true);
    SetVisible(ResultPanel(), "pnl_success", found);
    SetVisible(ResultPanel(), "pnl_fail", !found);
}

void ShowPlayer(const Friend& player) {
    ShowResult(true);
    const engine::Node* card = Find(ResultPanel(), "pnl_success");
    SetText(card, "txt_player_name_result", player.name);
    SetText(card, "txt_level_result", tools::Format("Lv.%d", player.level));
    if (const oRankConfig* rank = g_config->GetAllRankInfo().GetRankById(player.rank_id)) {
        SetText(card, "txt_rank_result", rank->rank_name);
        SetPicture(card, "img_rank_result", RankPicture(*rank));
        Find(card, "img_rank_result")->setScale(kRankScale);
    }
    ShowFriendStars(player.star, Find(card, "lsv_star_up_resuslt"), Find(card, "lsv_star_down_resuslt "),
                    player.rank_id, card);
    ShowHeadIcon(Find(card, "pnl_head_icon"), player.headimgurl, player.tank_id);
    ShowHeadBoard(Find<engine::ImageView>(card, "img_head_board"), player.head_board);

    // Looked up once, when the card is drawn: somebody who is a friend by then gets a disabled
    // button.
    const bool added = g_gamedata->GetAccountFriends().friends.contains(player.id);
    SetText(card, "btn_add_friend_result/txt", added ? "Added" : "Add");
    SetEnabled(card, "btn_add_friend_result", !added);
    // The id is captured by value, since `player` is a local of OnSearchReply and is gone when the
    // button is tapped.
    OnRelease(card, "btn_add_friend_result", [id = player.id] { g_core->PushEvent(EVENT_ADD_FRIEND, id); });
    SetEnabled(card, "btn_check_result", true);
    OnRelease(card, "btn_check_result", [id = player.id] { g_core->PushEvent(EVENT_FRIEND_DISPLAY_DETAIL, id); });
}

}  // namespace

void PlayerSearch::Launch() {
    g_core->RegisterEvent(EVENT_SEARCH_PLAYER, HANDLER(PlayerSearch::on_search_player));
    // The last callback runs the whole search again, so it sends whatever the field holds at that
    // time.
    RegisterReply(kSearchPlayer, HANDLER(PlayerSearch::OnSearchReply), [this] { on_search_player(g_core); });
}

void PlayerSearch::Enter() {
    const engine::Node* bar = Find(CurrentRoot(), "pnl_friend/pnl_search");
    engine::Node* area = Find(bar, "pnl_search_input");
    m_input = engine::make<engine::TextField>(area->size(), engine::Lettering{.fontSize = 35});
    m_input->setMaxLength(kLongestId);
    m_input->setNumeric(true);
    m_input->setPlaceholder(kPrompt);
    m_input->setAnchor({0, 0.5f});
    m_input->setPosition({0, area->size().height / 2});
    area->addChild(m_input);
    Find(bar, "btn_search")->setLocalZ(m_input->localZ() + 1);

    ResultPanel()->setVisible(false);
    OnRelease(ResultPanel(), "btn_get_all_friends", [this] { m_list.ShowFromTheTop(); });
    OnRelease(bar, "btn_search", [] { g_core->PushEvent(EVENT_SEARCH_PLAYER); });
}

void PlayerSearch::on_search_player(tcore::ICore*) {
    if (!InScene(kFriendsScene)) return;
    m_list.SetShown(false);
    // The callback brings the list back only when no result is showing: after an earlier search
    // the result panel is still visible and the list stays hidden.
    if (m_input->text().empty()) return ShowNotice(kPrompt, [this] { m_list.SetShown(!ResultPanel()->isVisible()); });
    WebRequest(kSearchPlayer, "/tank/friend/search_player", this)
        .Param("search_id", m_input->text())
        .Account()
        .Token()
        .Send("Searching a player");
}

void PlayerSearch::OnSearchReply(const Reply& reply) {
    if (!InScene(kFriendsScene)) return;
    // Tested before the general failure check, which would otherwise report an unknown id as an
    // error.
    if (reply.Code() == kCodeNoSuchPlayer) return ShowResult(false);
    if (!reply.Succeeded()) return ShowTokenError(reply);
    JsonFields fields(reply.Value());
    const Friend player = ReadFriend(fields);
    if (fields.Complete()) ShowPlayer(player);
}

}  // namespace game
