#pragma once

#include <set>

#include "Module/UI/Main/LobbyRequests.h"
#include "engine/ui/LoadingBar.h"

struct oActive;

namespace game {

/// The day's liveness, which tasks raise, and the chests that open along its bar.
class LivenessBar final : public LobbyResponder {
public:
    /// `centre` is the task panel's "pnl_center".
    void Launch(engine::Node* centre);
    void Show(int liveness, std::set<int> collectedSteps);
    void Raise(int liveness);

private:
    void UpdateActiveTaskStatus();
    engine::Node* AddStep(const oActive& step);
    bool CanCollect(const oActive& step) const;
    void request_get_activity_reward(int stepId);
    void OnStepCollected(const JsonNode& value);

    engine::Ref<engine::Node> m_centre;
    /// Its children are the steps, each with its id as its tag.
    engine::Ref<engine::LoadingBar> m_bar;
    int m_liveness = 0;
    std::set<int> m_collectedSteps;
};

}  // namespace game
