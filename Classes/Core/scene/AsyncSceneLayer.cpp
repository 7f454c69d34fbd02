/*
 * Shows a bar while queued resources load, then replaces itself with the target scene. Work starts
 * when the transition onto this screen has finished: the layer takes the load list from `Scene`,
 * requests each item and counts the answers. `update` draws the count each frame, and the last
 * answer starts a short timer that leads to `SwitchToTarget`. Leaving the screen kills that timer
 * and unregisters the layer.
 */
#include "Core/scene/AsyncSceneLayer.h"

#include <utility>

#include "API/ICore.h"
#include "Core/scene/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

namespace tcore {
namespace {

constexpr int kSwitchTimer = 0;
constexpr int kSwitchDelayMs = 100;
constexpr int kFull = 100;
/// The window width that the bar's pictures are drawn for.
constexpr float kBannerWidth = 1920;

}  // namespace

engine::Ref<AsyncSceneLayer> AsyncSceneLayer::create() {
    const auto root = Scene::GetInstance()->LoadLayout("preload");
    if (!root) return nullptr;
    engine::Ref<AsyncSceneLayer> layer = new AsyncSceneLayer(root);
    Scene::GetInstance()->AnnouncePreload(eScene_Init, layer);
    layer->AddBar();
    return layer;
}

AsyncSceneLayer::AsyncSceneLayer(engine::Node* root)
    : m_root(root), m_percentText(root->find<engine::Text>("pnl_progress/txt_percent")) {
    addChild(root);
}

void AsyncSceneLayer::AddBar() {
    const auto banner = engine::Sprite::load("ui/init/loading_banner_bg.png");
    m_bar = engine::ProgressTimer::loadBar("ui/init/loading_banner.png");
    if (!banner || !m_bar) return;
    const float width = engine::windowSize().width;
    for (engine::Node* node : std::initializer_list<engine::Node*>{banner, m_bar}) {
        // Only the width is stretched: a window 960 wide gives a scale of 0.5, while the height
        // stays as drawn.
        node->setScale({width / kBannerWidth, 1});
        node->setPosition({width / 2, banner->size().height / 2});
        addChild(node);
    }
}

void AsyncSceneLayer::onTransitionFinished() {
    ShowProgress(0);
    Scene::GetInstance()->SetPreloadLayer(this);
    Scene::GetInstance()->AnnouncePreload(eScene_Enter, this);
    setUpdating(true);
    StartLoading();
}

void AsyncSceneLayer::StartLoading() {
    const auto resources = Scene::GetInstance()->TakeLoadList();
    // The total is fixed before the first request, since audio is counted inside the loop and must
    // not reach it early.
    m_total = static_cast<int>(resources.size());
    // With nothing to load no answer would ever come, so the switch happens here.
    if (!TCHECK(m_total > 0)) return SwitchToTarget();

    for (const auto& [type, path] : resources) {
        if (type == eLoad_Texture) {
            // The reference held by the callback keeps the layer alive until the texture arrives,
            // even if the screen has been left.
            engine::textures().loadAsync(path, [self = engine::Ref(this)](engine::Texture*) { self->CountLoaded(); });
        } else {
            // No callback is passed, so audio counts as soon as it is requested.
            GetCore()->AsyncLoadAudio(path.c_str(), 0, nullptr);
            CountLoaded();
        }
    }
}

void AsyncSceneLayer::CountLoaded() {
    // Equality starts the timer once, on the last item, and a layer that has left the stage starts
    // none.
    if (++m_loaded == m_total && isRunning()) {
        GetCore()->StartTimer(this, kSwitchTimer, kSwitchDelayMs, 1, kSwitchDelayMs);
    }
}

void AsyncSceneLayer::update(float) {
    // Whole-number division: 2 of 3 shows 66, and 100 appears only when all are counted.
    ShowProgress(m_total > 0 ? m_loaded * kFull / m_total : kFull);
}

void AsyncSceneLayer::ShowProgress(int percent) {
    if (m_bar) m_bar->setPercent(static_cast<float>(percent));
    if (m_percentText) m_percentText->setText(std::to_string(percent));
}

void AsyncSceneLayer::OnTimer(ICore*, int, const IContext&, long long) {
    SwitchToTarget();
}

void AsyncSceneLayer::SwitchToTarget() {
    const auto target = std::exchange(m_target, nullptr);
    // A switch that was asked for meanwhile is the later wish.
    if (!engine::director().isSwitchingScene()) engine::director().replaceScene(target);
}

void AsyncSceneLayer::onExit() {
    GetCore()->KillTimer(this, kSwitchTimer);
    Scene::GetInstance()->AnnouncePreload(eScene_Exit, this);
    Scene::GetInstance()->SetPreloadLayer(nullptr);
}

}  // namespace tcore
