/*
 * Asks the server whether a season has ended and, if so, plays the change of rank before handing
 * out the rewards. OnSeasonState reads the reply and, after a reset, queues the panel through
 * display_seaseon_get_reward; in either case it passes the days left to RankInfoPanel. The change
 * runs in steps chained by callbacks: old rank, shrink, new rank, grow, close button. The rewards
 * are booked when the player closes the panel.
 */
#include "Module/UI/Main/SeasonRewardPanel.h"

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIMain.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Stars.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Main/RankInfoPanel.h"
#include "Module/UI/Main/RewardHandOut.h"
#include "engine/scene/Action.h"

namespace game {
namespace {

constexpr LobbyRequest kSeasonState{
    .id = 61, .path = "/tank/rank/init_rank", .inAnyScene = true, .spends = WebRequest::Spends::Yes};

constexpr int kSeasonWasReset = 1;

constexpr int kTurnTag = 7;
constexpr float kTurnSeconds = 0.3f;
constexpr float kSmallestScale = 0.2f;

}  // namespace

void SeasonRewardPanel::Launch() {
    m_panel = LoadPiece("rank_reset", "pnl_info");
    // Only this part of the panel is scaled, so the captions for the old and new rank and the
    // close button keep their size.
    m_rank = Find(m_panel, "pnl_action_info_reset");
    Register(kSeasonState, HANDLER(SeasonRewardPanel::OnSeasonState));
}

void SeasonRewardPanel::request_get_season_reward() {
    Send(kSeasonState);
}

void SeasonRewardPanel::OnSeasonState(const JsonNode& value) {
    JsonFields fields(value);
    const bool wasReset = fields.TextInt("res") == kSeasonWasReset;
    const int daysLeft = fields.Int("res_day");
    const JsonNode rewards = fields.Array("reward");
    // The old rank is asked for only after a reset. Otherwise its absence would make the reply
    // incomplete, and the days left would not be shown either.
    const int oldRankId = wasReset ? fields.TextInt("old_rank_id") : 0;
    const int oldStar = wasReset ? fields.TextInt("old_star") : 0;
    if (!fields.Complete()) return;

    if (wasReset) display_seaseon_get_reward(rewards, oldRankId, oldStar);
    m_rankInfo.ShowDaysLeft(daysLeft);
}

void SeasonRewardPanel::display_seaseon_get_reward(const JsonNode& rewards, int oldRankId, int oldStar) {
    // The panel is reused, so it is detached from any earlier parent before it is queued again.
    m_panel->removeFromParent();
    g_uimain->push_view_into_list(m_panel);
    // Hidden until the new rank has grown to full size, so the player cannot close the panel in
    // the middle of the change.
    SetVisible(m_panel, "btn_close", false);
    // The rewards are captured by value because the press comes long after the reply has been
    // handled. The next queued view waits until HandOutRewards has finished its own displays.
    OnPress(m_panel, "btn_close", [this, rewards] {
        m_panel->removeFromParent();
        HandOutRewards(rewards, [] { g_uimain->display_view_from_list(); });
    });

    ShowRank(false, oldRankId, oldStar);
    // The rank is exchanged at the smallest size, where the swap is least visible. The second turn
    // ends at scale 1, which is also the size from which the next change starts.
    ScaleRank(kSmallestScale, [this] {
        // Read only now: at login, the statistics may arrive after the season's reply.
        const AccountDetail& detail = g_gamedata->GetAccountDetail();
        ShowRank(true, detail.rank_id, detail.star);
        ScaleRank(1, [this] { SetVisible(m_panel, "btn_close", true); });
    });
}

// Also used for the old rank, so it sets both captions each time. An unknown rank id leaves the
// earlier name and picture in place, but the stars are still drawn.
void SeasonRewardPanel::ShowRank(bool isNew, int rankId, int stars) {
    SetVisible(m_panel, "txt_last_rank", !isNew);
    SetVisible(m_panel, "txt_new_rank", isNew);
    const oRankConfig* rank = g_config->GetAllRankInfo().GetRankById(rankId);
    if (TCHECK(rank, "cant find rank : %d", rankId)) {
        SetText(m_rank, "txt_rank_panel", rank->rank_name);
        SetPicture(m_rank, "img_rank_icon_panel", RankPicture(*rank));
    }

    engine::Node* list = Find(m_rank, "lsv_star_panel");
    // Too many stars for one row are shown as a number; exactly kMostStarsInARow are still drawn
    // singly.
    if (stars > kMostStarsInARow) {
        ShowStarCount(list, Find(m_panel, "pnl_star"), stars);
    } else {
        ShowStars(list, Find(m_panel, "pnl_star"), stars);
    }
    // Comes after the stars are filled in, because the width depends on the rows.
    FitWidthToRows(list);
}

void SeasonRewardPanel::ScaleRank(float scale, std::function<void()> then) {
    g_core->RunActionWithEndCallback(
        kTurnTag, m_rank, engine::action::scaleTo(kTurnSeconds, scale, engine::ease::exponentialIn), 0,
        [then = std::move(then)](tcore::ICore*, int, engine::Node*, long long) { then(); });
}

}  // namespace game
