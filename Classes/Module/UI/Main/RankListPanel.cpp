/*
 * Fetches the three rankings page by page and fills the lobby's list with the rows of the page
 * that came last. A tab goes through SwitchTo, and a pull at either end of the list through
 * TurnPage; both change the page number in m_paging first and then call RequestPage, which sends
 * the request or takes the step back. The answer arrives in OnPage, which takes page and total
 * from the server before it builds the rows. Launch registers the answer handlers, and InitRankPnl
 * has to connect a lobby's widgets before they can be used. Panel and List look the widgets up in
 * the current scene at each call, so no pointer to them is kept.
 */
#include "Module/UI/Main/RankListPanel.h"

#include <algorithm>

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IUIDataCount.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Main/LobbyScene.h"

namespace game {
namespace {

using Ranking = RankListPanel::Ranking;

// Sent to the server as "count" and also used to work out positions, so the two agree. Being 64
// bits wide, it keeps the products with a page number from overflowing an int.
constexpr long long kRowsPerPage = 10;
constexpr int kMedals = 3;

struct RankingKind {
    Ranking ranking;
    LobbyRequest request;
    const char* tab;
    /// The part of a row that shows the figure.
    const char* part;
};

constexpr const char* kWaitingText = "Obtaining ranking list";
// Indexed by Ranking as well as looped over, so the entries must stand in the order of the enum:
// kRankings[kByScore] has to be the entry for kByScore.
constexpr RankingKind kRankings[] = {
    {RankListPanel::kByStars,
     {52, "/tank/rank/get_rank_star_page", kWaitingText, kOnlyTokenError},
     "pnl_up_board/btn_switch_rank",
     "pnl_rank_info"},
    {RankListPanel::kByScore,
     {53, "/tank/rank/get_rank_score_page", kWaitingText, kOnlyTokenError},
     "pnl_up_board/btn_switch_skin",
     "pnl_skin_info"},
    {RankListPanel::kByKills,
     {54, "/tank/rank/get_rank_kill_page", kWaitingText, kOnlyTokenError},
     "pnl_up_board/btn_switch_kill",
     "pnl_kill_info"},
};

struct RankedPlayer {
    long long account = 0;
    std::string name = {};
    std::string level = {};
    int tankId = 0;
    int headBoard = 0;
    std::string headUrl = {};
    int rankId = 0;
    int stars = 0;
    /// The score or the kills.
    std::string figure = {};
};

// Gives no player if a field read through `fields` is missing, and OnPage then leaves the row out.
// Which fields are asked for depends on the ranking, so a reply need not carry the others.
std::optional<RankedPlayer> ReadPlayer(Ranking ranking, const JsonNode& item) {
    JsonFields fields(item);
    RankedPlayer ranked{.account = fields.TextInt64("account"),
                        .name = fields.Text("name"),
                        .tankId = fields.TextInt("tank_id"),
                        .headBoard = fields.TextInt("head_board"),
                        .headUrl = fields.Text("headimgurl")};
    // Only this ranking sets a rank and stars; its `figure` stays empty. In the other two rankId
    // stays 0, by which ShowFigure knows that there is no badge to draw.
    if (ranking == RankListPanel::kByStars) {
        ranked.level = fields.Text("account_level");
        ranked.rankId = fields.TextInt("rank_id");
        ranked.stars = fields.TextInt("star");
    } else if (ranking == RankListPanel::kByScore) {
        // Read past `fields` on purpose of the check: a missing level leaves the text empty here
        // but does not cost the player his row.
        ranked.level = item["account_level"].Text().value_or("");
        ranked.figure = fields.Text("score");
    } else {
        // Only the presence of this field counts; its value is not used. An entry without it is
        // dropped.
        if (!item["total_game_nums"].Text()) return std::nullopt;
        const std::string level = fields.Text("account_level");
        // An empty level is shown as "Lv.1".
        ranked.level = level.empty() ? "1" : level;
        ranked.figure = fields.Text("kill_num");
    }
    return fields.IfComplete(std::move(ranked));
}

/// Only in the lobby.
engine::Node* Panel() {
    return Find(CurrentRoot(), "pnl_friend_rank");
}

engine::ListView* List() {
    return Find<engine::ListView>(Panel(), "lsv_friend_rank");
}

/// Only the first three places have a mark: their medal, standing in the corner of "pnl_index".
void ShowPosition(const engine::Node* row, int position) {
    // Position 2 loads "ui/main/img_rank2.png"; position 4 leaves the row as it is.
    if (position < 1 || position > kMedals) return;
    const auto medal = engine::make<engine::ImageView>(tools::Format("ui/main/img_rank%d.png", position));
    medal->setAnchor({0, 0});
    Find(row, "pnl_index")->addChild(medal);
}

void ShowFigure(const engine::Node* info, Ranking ranking, const RankedPlayer& ranked) {
    // A row contains the parts of all three rankings, so the two that do not belong to this one
    // must be hidden. The texts below are written in either case, as they do not show in a hidden
    // part.
    for (const RankingKind& kind : kRankings) SetVisible(info, kind.part, kind.ranking == ranking);
    SetText(info, "pnl_skin_info/txt_skin_count", ranked.figure);
    SetText(info, "pnl_kill_info/txt_kill_count", ranked.figure);
    if (ranked.rankId <= 0) return;
    const engine::Node* badge = Find(info, "pnl_rank_info");
    g_uidatacount->rank_star_display(
        ranked.stars, Find<engine::ListView>(badge, "lsv_star_up"), Find<engine::ListView>(badge, "lsv_star_down"),
        Find<engine::ImageView>(badge, "img_rank"), ranked.rankId, Find<engine::Text>(badge, "txt_rank"));
}

void ShowPlayer(const engine::Node* row, const RankedPlayer& ranked) {
    SetText(row, "pnl_info/txt_name", ranked.name);
    // A tank that the configuration does not know costs the row its head icon only; name, level
    // and button are still set.
    if (TCHECK(g_config->GetAllRoleInfo().GetRole(ranked.tankId), "cant find role : %d", ranked.tankId)) {
        ShowHeadIcon(Find(row, "pnl_info/pnl_img_head"), ranked.headUrl, ranked.tankId);
    }
    SetText(row, "pnl_info/txt_level", "Lv." + ranked.level);
    ShowHeadBoard(Find<engine::ImageView>(row, "pnl_info/img_rank_head_board"), ranked.headBoard);
    // The id is copied into the handler because `ranked` lives only for one turn of the loop in
    // OnPage, while the button can be pressed much later.
    OnPress(row, "pnl_info/btn_check", [id = ranked.account] { g_core->PushEvent(EVENT_FRIEND_DISPLAY_DETAIL, id); });
}

}  // namespace

// Each ranking gets its own pair of handlers with the ranking bound in, so OnPage learns from the
// handler, not from the reply, which ranking was answered. The second handler asks for that
// ranking's current page again.
void RankListPanel::Launch() {
    for (const RankingKind& kind : kRankings) {
        const Ranking ranking = kind.ranking;
        Register(
            kind.request, [this, ranking](const JsonNode& value) { OnPage(ranking, value); },
            [this, ranking](int) { RequestPage(ranking); });
    }
}

void RankListPanel::InitRankPnl(const engine::Node* root) {
    // Puts each ranking back to page 1 and to the assumed total, so that totals learnt earlier do
    // not limit the new lobby's requests.
    m_paging = {};
    const engine::Node* panel = Find(root, "pnl_friend_rank");
    OnPullAtEnd(Find<engine::ListView>(panel, "lsv_friend_rank"), false, HANDLER(RankListPanel::TurnPage));
    OnPress(panel, "btn_popout", [this] { on_click_main_btn_popout(); });
    OnPress(panel, "btn_popin", [this] { on_click_main_btn_popin(); });
    OnPress(panel, kRankings[kByStars].tab, [this] { on_click_main_btn_switch_rank(); });
    OnPress(panel, kRankings[kByScore].tab, [this] { on_click_main_btn_switch_skin(); });
    OnPress(panel, kRankings[kByKills].tab, [this] { on_click_main_btn_switch_kill(); });
}

void RankListPanel::on_click_main_btn_popout() {
    PopOut(true);
}

void RankListPanel::on_click_main_btn_popin() {
    PopOut(false);
}

void RankListPanel::on_click_main_btn_switch_rank() {
    SwitchTo(kByStars);
}

void RankListPanel::on_click_main_btn_switch_skin() {
    SwitchTo(kByScore);
}

void RankListPanel::on_click_main_btn_switch_kill() {
    SwitchTo(kByKills);
}

void RankListPanel::Reset() {
    PopOut(false);
    SwitchTo(kByStars);
}

// Each ranking starts again at page 1, not just the chosen one, but the totals learnt so far stay.
// The list is emptied at once, so the old ranking's rows are not seen under the new tab while the
// answer is on its way.
void RankListPanel::SwitchTo(Ranking ranking) {
    m_active = ranking;
    for (const RankingKind& kind : kRankings) {
        SetTabChosen(Find<engine::Widget>(Panel(), kind.tab), kind.ranking == ranking);
        m_paging[kind.ranking].page = 1;
    }
    List()->removeAllChildren();
    RequestPage(ranking);
}

void RankListPanel::PopOut(bool out) {
    m_poppedOut = out;
    for (const char* name : {"pnl_up_board", "btn_popin"}) SetVisible(Panel(), name, out);
    for (const char* name : {"pnl_butt_board", "btn_popout"}) SetVisible(Panel(), name, !out);

    // The list must not take touches beside the narrow board.
    engine::ListView* list = List();
    // The list's x is taken off on both sides: on a board 300 wide with the list at x = 10 it
    // becomes 280 wide. Its height stays.
    const float boardWidth = Find(Panel(), out ? "pnl_up_board" : "pnl_butt_board")->size().width;
    list->setSize({boardWidth - 2 * list->position().x, list->size().height});
    // Covers the rows that are already there. Rows added later take the state from m_poppedOut in
    // OnPage, so it has to be set above.
    for (const auto& row : list->children()) SetVisible(row, "pnl_info", out);
}

void RankListPanel::TurnPage(engine::ListView::Edge edge) {
    int& page = m_paging[m_active].page;
    // There is nothing before page 1, so a pull at the top neither changes the page nor sends a
    // request.
    if (edge == engine::ListView::Edge::Top && page <= 1) return;
    // `page` refers to the entry in m_paging, so RequestPage sees the new number. It may lie one
    // past the end for a moment; RequestPage corrects that.
    page = ClampedSum(page, edge == engine::ListView::Edge::Top ? -1 : 1);
    RequestPage(m_active);
}

void RankListPanel::RequestPage(Ranking ranking) {
    Paging& paging = m_paging[ranking];
    // Pages count from 1. With a total of 95, page 10 starts after 90 rows and is asked for; page
    // 11 would start after 100, so the number goes back to 10 and nothing is sent. With a total of
    // 0 not even page 1 is asked for.
    if ((paging.page - 1) * kRowsPerPage >= paging.total) {
        paging.page = std::max(1, paging.page - 1);
        return;
    }
    switch (ranking) {
        case kByStars: return request_get_rank_ranking_list();
        case kByScore: return request_get_skin_ranking_list();
        case kByKills: return request_get_kill_ranking_list();
        case kRankingCount: return;
    }
}

void RankListPanel::request_get_rank_ranking_list() {
    Send(kRankings[kByStars].request,
         {{"page", std::to_string(m_paging[kByStars].page)}, {"count", std::to_string(kRowsPerPage)}});
}

void RankListPanel::request_get_skin_ranking_list() {
    Send(kRankings[kByScore].request,
         {{"page", std::to_string(m_paging[kByScore].page)}, {"count", std::to_string(kRowsPerPage)}});
}

void RankListPanel::request_get_kill_ranking_list() {
    Send(kRankings[kByKills].request,
         {{"count", std::to_string(kRowsPerPage)}, {"page", std::to_string(m_paging[kByKills].page)}});
}

void RankListPanel::OnPage(Ranking ranking, const JsonNode& value) {
    JsonFields fields(value);
    const int total = fields.TextInt("count");
    const int page = fields.TextInt("page");
    const std::vector<JsonNode> items = fields.Array("list").Items();
    // An incomplete reply leaves the page number, the total and the rows as they were.
    if (!fields.Complete()) return;

    Paging& paging = m_paging[ranking];
    // An empty page means that the ranking ended earlier than thought. If page 4 comes back empty,
    // the number returns to 3 and the rows on screen stay, while the new total stops the next pull
    // in RequestPage.
    paging = {.page = std::max(1, items.empty() ? paging.page - 1 : page), .total = total};
    if (items.empty()) return;

    List()->removeAllChildren();
    List()->jumpToTop();
    for (int place = 1; const JsonNode& item : items) {
        // The place is counted before the entry is read, so a dropped entry still uses up its
        // position and the players after it keep theirs. The first entry of page 2 gets (2 - 1) *
        // 10 + 1 = 11.
        const int position = ClampedSum((paging.page - 1) * kRowsPerPage, place++);
        const std::optional<RankedPlayer> ranked = ReadPlayer(ranking, item);
        if (!ranked) continue;
        const engine::Node* row = AddRow(List(), Find(Panel(), "pnl_rank_item_normal"));
        ShowPosition(row, position);
        ShowPlayer(row, *ranked);
        ShowFigure(Find(row, "pnl_info"), ranking, *ranked);
        SetVisible(row, "pnl_info", m_poppedOut);
    }
}

}  // namespace game
