/*
 * Shows one rank at a time with its picture, season reward and stars, and lets the player leaf
 * through the others. Open starts at the player's own rank, and the arrows move the shown id
 * within the configured range. Each change redraws the panel, comparing the shown rank with the
 * player's own.
 */
#include "Module/UI/Main/RankInfoPanel.h"

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Rewards.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Stars.h"
#include "Module/UI/Common/Widgets.h"

namespace game {

void RankInfoPanel::Launch() {
    m_panel = LoadPiece("rank", "pnl_info");
    OnPress(m_panel, "btn_arrow_left", [this] { Leaf(-1); });
    OnPress(m_panel, "btn_arrow_right", [this] { Leaf(1); });
    OnPress(m_panel, "btn_close", [this] { m_panel->removeFromParent(); });
}

void RankInfoPanel::Open() {
    int stars = 0;
    // Sets the shown rank to the player's own. The stars are not used here, as the update asks for
    // them again.
    g_gamedata->GetRankIDAndStar(m_rankId, stars);
    ShowPopUp(m_panel);
    UpdateRankPanelInfo();
}

void RankInfoPanel::ShowDaysLeft(int days) {
    SetText(m_panel, "txt_reward_left_time", days);
}

void RankInfoPanel::Leaf(int step) {
    const AllRankInfo& ranks = g_config->GetAllRankInfo();
    // Widened so that the addition cannot overflow. The id has to stay between 1 and the last key:
    // if that is 20, the right arrow does nothing at 20.
    const long long next = static_cast<long long>(m_rankId) + step;
    if (ranks.empty() || next < 1 || next > ranks.rbegin()->first) return;
    m_rankId += step;
    UpdateRankPanelInfo();
}

void RankInfoPanel::UpdateRankPanelInfo() {
    const oRankConfig* rank = g_config->GetAllRankInfo().GetRankById(m_rankId);
    // An id without an entry leaves the panel's contents unchanged.
    if (!rank) return;
    int ownRankId = 0;
    int won = 0;
    g_gamedata->GetRankIDAndStar(ownRankId, won);
    // Ranks below the player's own count as full and those above as empty. For a player with 2
    // stars in rank 5, rank 4 shows all its stars, rank 5 shows 2 and rank 6 none.
    if (m_rankId != ownRankId) won = m_rankId < ownRankId ? rank->star_count : 0;

    SetText(m_panel, "txt_title", m_rankId == ownRankId ? "The current level" : "Other level");
    SetPicture(m_panel, "img_rank_icon_panel", RankPicture(*rank));
    SetText(m_panel, "txt_rank_panel", rank->rank_name);
    // A season reward that cannot be parsed falls back to the count of a default `Reward`.
    SetText(m_panel, "txt_reward_amount", ParseReward(rank->season_reward).value_or(Reward{}).count);
    ShowRankStars(*rank, won);
}

void RankInfoPanel::ShowRankStars(const oRankConfig& rank, int won) {
    engine::Node* list = Find(m_panel, "lsv_star_panel");
    const engine::Node* slot = Find(m_panel, "pnl_star");
    if (rank.star_count <= kMostStarsInARow) {
        // The last star has no slot: it is the step up to the next rank.
        ShowStarSlots(list, slot, "star_icon", rank.star_count - 1, won);
    } else if (won > 0) {
        ShowStarCount(list, slot, won);
    } else {
        // A long rank with no stars won gets one unfilled slot instead of a number.
        ShowStarSlots(list, slot, "star_icon", 1, 0);
    }
    FitWidthToRows(list);
}

}  // namespace game
