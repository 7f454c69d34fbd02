/*
 * Draws the day's liveness as a bar with a reward step at each threshold, and collects a step's
 * reward when its button is released. Launch comes first; Show then sets the whole state, while
 * Raise and a successful collection change part of it. Each of them ends in the same refresh,
 * which works from the liveness and the set of collected steps.
 */
#include "Module/UI/Main/LivenessBar.h"

#include "Module/Interface/IConfig.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Main/RewardHandOut.h"
#include "engine/scene/Action.h"

namespace game {
namespace {

constexpr Refusal kStepRefusals[] = {{25, "Liveness is not enough, you can't receive bonus"},
                                     {26, "The bonus of liveness has been collected, no repeated collection"}};
constexpr LobbyRequest kCollectStep{.id = 47,
                                    .path = "/tank/task/complete_active",
                                    .waitingText = "Obtaining mission bonus",
                                    .refusals = kStepRefusals,
                                    .spends = WebRequest::Spends::Yes};

constexpr int kFullLiveness = 100;
constexpr float kGlowFadeSeconds = 1;

void SetGlowing(engine::Node* glow, bool glowing) {
    // Each refresh comes through here, so the old cycle has to stop first or the fades would pile
    // up on the node.
    glow->stopAllActions();
    glow->setVisible(glowing);
    if (!glowing) return;
    using namespace engine::action;
    glow->runAction(repeatForever(sequence({fadeIn(kGlowFadeSeconds), fadeOut(kGlowFadeSeconds)})));
}

}  // namespace

void LivenessBar::Launch(engine::Node* centre) {
    m_centre = centre;
    m_bar = Find<engine::LoadingBar>(centre, "ldb_task_active_bar");
    Register(kCollectStep, HANDLER(LivenessBar::OnStepCollected), HANDLER(LivenessBar::request_get_activity_reward));
}

void LivenessBar::Show(int liveness, std::set<int> collectedSteps) {
    m_liveness = liveness;
    m_collectedSteps = std::move(collectedSteps);
    // Without its rows the bar gets new ones from the configuration in the refresh that follows.
    m_bar->removeAllChildren();
    UpdateActiveTaskStatus();
}

void LivenessBar::Raise(int liveness) {
    // The argument is an amount to add, unlike in Show, where it is the new total.
    m_liveness = ClampedSum(m_liveness, liveness);
    UpdateActiveTaskStatus();
}

void LivenessBar::UpdateActiveTaskStatus() {
    SetText(m_centre, "txt_active_value", tools::Format("%d/%d", m_liveness, kFullLiveness));
    // Liveness can serve as the percentage because the full value is 100.
    m_bar->setPercent(static_cast<float>(m_liveness));
    for (const auto& [id, step] : g_config->GetAllActiveInfo()) {
        // The lookup uses the configuration's key, while AddStep sets `task_id` as the tag. The
        // two have to be equal, or each refresh would add the step again.
        const engine::Node* item = m_bar->childWithTag(id);
        if (!item) item = AddStep(step);
        SetVisible(item, "img_received", m_collectedSteps.contains(id));
        SetGlowing(Find(item, "img_light"), CanCollect(step));
    }
}

engine::Node* LivenessBar::AddStep(const oActive& step) {
    engine::Node* item = AddRow(m_bar, Find(m_centre, "pnl_active_item"));
    item->setTag(step.task_id);
    item->setAnchor({0.5f, 0});
    // The step stands at its share of the bar: with an activity of 40 on a bar 500 wide, x is 200.
    // The anchor above centres it on that point.
    item->setPosition({m_bar->size().width * static_cast<float>(step.activity) / kFullLiveness, 0});
    SetText(item, "img_tip_bg/txt_tip", step.tip);

    const engine::Ref<engine::Node> tip = Find(item, "img_tip_bg");
    // The release handler keeps a reference to `step`, so the configuration's entry has to live as
    // long as the row. Whether the step can be collected is decided at release, not when the row
    // is built.
    OnHold(
        Find<engine::Widget>(item, "btn_active_task"), [tip] { tip->setVisible(true); },
        [this, tip, &step] {
            tip->setVisible(false);
            if (CanCollect(step)) request_get_activity_reward(step.task_id);
        });
    return item;
}

bool LivenessBar::CanCollect(const oActive& step) const {
    return m_liveness >= step.activity && !m_collectedSteps.contains(step.task_id);
}

void LivenessBar::request_get_activity_reward(int stepId) {
    // The step's id is also the subject, so a repeat after a transport error asks for the same
    // step.
    Send(kCollectStep, {{"active_id", std::to_string(stepId)}}, stepId);
}

void LivenessBar::OnStepCollected(const JsonNode& value) {
    const std::optional<int> stepId = value["task_id"].TextInt();
    // Both parts are checked before anything changes, so a malformed reply neither marks the step
    // nor hands out a reward.
    if (!stepId || !value["reward"].IsArray()) return;
    m_collectedSteps.insert(*stepId);
    UpdateActiveTaskStatus();
    HandOutRewards(value["reward"]);
}

}  // namespace game
