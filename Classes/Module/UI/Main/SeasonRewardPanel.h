#pragma once

#include "Module/UI/Main/LobbyRequests.h"
#include "engine/scene/Node.h"

namespace game {

class RankInfoPanel;

/// Shown once after a season has ended: the old rank turns into the new one, and the season's rewards follow.
class SeasonRewardPanel final : public LobbyResponder {
public:
    /// `rankInfo` is told how long the running season still lasts.
    explicit SeasonRewardPanel(RankInfoPanel& rankInfo) : m_rankInfo(rankInfo) {}

    void Launch();
    void request_get_season_reward();

private:
    void OnSeasonState(const JsonNode& value);
    void display_seaseon_get_reward(const JsonNode& rewards, int oldRankId, int oldStar);
    void ShowRank(bool isNew, int rankId, int stars);
    void ScaleRank(float scale, std::function<void()> then);

    RankInfoPanel& m_rankInfo;
    engine::Ref<engine::Node> m_panel;
    engine::Ref<engine::Node> m_rank;
};

}  // namespace game
