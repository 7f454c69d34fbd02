#pragma once

#include <optional>

#include "API/ITimer.h"
#include "Module/UI/Results/Pages.h"
#include "Module/UI/Results/PlayerResult.h"

class oSERVER_GAME_SETTLEMENT;

namespace game {

/// The end of a chaos or team battle: ending, data page, rank page, reward page, level-up page, lobby. The player's own
/// row is applied to the account at once; without one, the pages about him are left out.
class RankedResults final : tcore::ITimer {
public:
    explicit RankedResults(Pages& pages) : m_pages(pages) {}

    void Load();
    /// Each page's button then appears a second after its page.
    void HidePageButtons();

    void ChaoswarSettlement(const oSERVER_GAME_SETTLEMENT& settlement);
    void TeamwarSettlement(const oSERVER_GAME_SETTLEMENT& settlement);

private:
    void ChaoswarOver();
    void TeamwarSuccessOver();
    void TeamwarDrawOver();
    void TeamwarFailOver();
    /// Under the heading of the ending that led to it.
    void ShowTeamPage();

    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;
    void StartButtonTimer(int id);

    std::vector<PlayerResult> TakeResults(const oSERVER_GAME_SETTLEMENT& settlement, bool isTeamBattle);
    void FillChaosPage(const std::vector<PlayerResult>& results);
    void FillTeamPage(const std::vector<PlayerResult>& results);
    void ShowDataPage(engine::Node* page, std::string_view button);
    void on_click_btn_continue_to_rank();
    void on_click_btn_continue_to_reward();
    void LeaveRewardPage();

    Pages& m_pages;
    engine::Ref<engine::Node> m_chaosPage;
    engine::Ref<engine::Node> m_teamPage;
    RankPage m_rankPage;
    std::optional<PlayerResult> m_own;
};

}  // namespace game
