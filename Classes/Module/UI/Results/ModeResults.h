#pragma once

#include "Module/Common/JsonNode.h"
#include "Module/UI/Results/Pages.h"

class oSERVER_GAME_SETTLEMENT;

namespace game {

/// The ends of the boss, story and expedition battles: ending, rewards, and back to the mode's lobby, which a result
/// that cannot be read leads to as well.
class ModeResults {
public:
    explicit ModeResults(Pages& pages) : m_pages(pages) {}

    void Load();

    void BossSettlement(const oSERVER_GAME_SETTLEMENT& settlement);
    /// False when the code says neither won nor lost.
    bool PlotwarSettlement(const oSERVER_GAME_SETTLEMENT& settlement);
    void ExpeditionwarSettlement(const oSERVER_GAME_SETTLEMENT& settlement);

private:
    void ShowBossPage(int percentLeft, const JsonNode& rewards);
    void ApplyPlotResult(const JsonNode& result);
    void PlotwarSuccessOver(JsonNode result);
    void PlotwarFailOver();
    void ExpeditionwarSuccessOver(const JsonNode& result);
    void ExpeditionwarFailOver(const JsonNode& result);

    Pages& m_pages;
    engine::Ref<engine::Node> m_bossPage;
};

}  // namespace game
