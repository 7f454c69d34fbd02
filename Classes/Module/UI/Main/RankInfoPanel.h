#pragma once

#include "engine/scene/Node.h"

struct oRankConfig;

namespace game {

/// Lets the player leaf through the ranks, with their stars and season rewards.
class RankInfoPanel {
public:
    void Launch();
    /// At the player's own rank.
    void Open();
    void ShowDaysLeft(int days);

private:
    void Leaf(int step);
    void UpdateRankPanelInfo();
    void ShowRankStars(const oRankConfig& rank, int won);

    engine::Ref<engine::Node> m_panel;
    int m_rankId = 0;
};

}  // namespace game
