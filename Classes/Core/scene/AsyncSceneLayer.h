#pragma once

#include "API/ISceneLayer.h"
#include "API/ITimer.h"

namespace engine {
class ProgressTimer;
class Text;
}  // namespace engine

namespace tcore {

/// The preload screen: loads what has been queued, shows how far it is, and then switches to its target.
class AsyncSceneLayer final : public IBaseScene, public ITimer {
public:
    /// Null when the layout cannot be loaded.
    static engine::Ref<AsyncSceneLayer> create();

    engine::Node* GetUIRoot() const override { return m_root; }
    void setTargetScene(engine::Node* target) { m_target = target; }
    void OnTimer(ICore* core, int id, const IContext& context, long long nowMs) override;

protected:
    void onTransitionFinished() override;
    void onExit() override;
    void update(float seconds) override;

private:
    explicit AsyncSceneLayer(engine::Node* root);

    void AddBar();
    void StartLoading();
    void CountLoaded();
    void ShowProgress(int percent);
    void SwitchToTarget();

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Node> m_target;
    engine::Ref<engine::ProgressTimer> m_bar;
    engine::Ref<engine::Text> m_percentText;
    int m_total = 0;
    int m_loaded = 0;
};

}  // namespace tcore
