#pragma once

#include <array>

#include "Module/UI/Main/LobbyRequests.h"
#include "engine/ui/ListView.h"

namespace game {

/// The best players by stars, score or kills, ten to a page, at the lobby's left edge. Popped out, it shows the tabs
/// and each player's figures.
class RankListPanel final : public LobbyResponder {
public:
    enum Ranking { kByStars, kByScore, kByKills, kRankingCount };

    void Launch();
    void InitRankPnl(const engine::Node* root);
    /// Pops the panel in, at the top of the ranking by stars.
    void Reset();

private:
    /// A ranking's length is taken to be this until its first page has come.
    static constexpr int kAssumedTotal = 100;

    struct Paging {
        int page = 1;
        int total = kAssumedTotal;
    };

    void on_click_main_btn_popout();
    void on_click_main_btn_popin();
    void on_click_main_btn_switch_rank();
    void on_click_main_btn_switch_skin();
    void on_click_main_btn_switch_kill();
    void SwitchTo(Ranking ranking);
    void PopOut(bool out);
    void TurnPage(engine::ListView::Edge edge);
    /// Asks for the ranking's current page, unless it lies beyond the ranking's end.
    void RequestPage(Ranking ranking);
    void request_get_rank_ranking_list();
    void request_get_skin_ranking_list();
    void request_get_kill_ranking_list();
    void OnPage(Ranking ranking, const JsonNode& value);

    std::array<Paging, kRankingCount> m_paging;
    Ranking m_active = kByStars;
    bool m_poppedOut = false;
};

}  // namespace game
