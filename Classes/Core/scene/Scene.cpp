/*
 * Switches between named scenes, passes their events to registered handlers, and runs actions that
 * report their end. `ReplaceScene` wraps the new layer in a root node and, when resources are
 * queued, puts a preload screen in front that holds the target until loading is done. Layouts for
 * scenes and dialogs load through `LoadLayout`, below one common root path. While a preload layer
 * is set, it counts as the layer on screen and hosts the action callbacks.
 */
#include "Core/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "API/ICore.h"
#include "Core/ServiceSlot.h"
#include "Core/scene/ActionCallback.h"
#include "Core/scene/AsyncSceneLayer.h"
#include "Core/scene/Dialogs.h"
#include "Core/scene/SceneLayer.h"
#include "Core/scene/WaitingOverlay.h"
#include "Public/Random.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

namespace tcore {
namespace {

constexpr float kBarrageSeconds = 6;
constexpr int kBarrageTag = -1;

engine::Ref<engine::Node> SceneAround(engine::Node* layer) {
    const auto root = engine::make<engine::Layer>();
    root->addChild(layer);
    return root;
}

}  // namespace

Scene* Scene::GetInstance() {
    return MadeOnFirstUse<Scene>();
}

void Scene::Shutdown() {
    // The scene ends while the service slot is still filled, because `AsyncSceneLayer::onExit`
    // calls back into `Scene::GetInstance`.
    engine::director().endScene();
    WaitingOverlay::Shutdown();
    Dialogs::Shutdown();
    ServiceSlot<Scene>().reset();
}

void Scene::SetCSBRoot(const char* root) {
    if (TCHECK(root)) m_layoutRoot = root;
}

engine::Ref<engine::Node> Scene::LoadLayout(const std::string& name) const {
    const std::string path = m_layoutRoot + name + ".csb";
    auto layout = engine::loadLayout(path);
    TCHECK(layout, "load csb error : %s", path.c_str());
    return layout;
}

void Scene::RegisterAllSceneEvent(eSceneEvent event, SceneHandler handler) {
    auto& handlers = m_allSceneEvents[event];
    // A key counts once per event, so registering it again is ignored; handlers for a named scene
    // are not filtered this way.
    if (std::ranges::count(handlers, handler.key, &SceneHandler::key) == 0) handlers.push_back(std::move(handler));
}

void Scene::RegisterSceneEvent(const char* name, eSceneEvent event, SceneHandler handler) {
    m_sceneEvents[name][event].push_back(std::move(handler));
}

void Scene::RegisterAsyncSceneEvent(eSceneEvent event, PreloadCallback callback) {
    // Each event has room for one callback, and a later one replaces it.
    m_preloadEvents[event] = std::move(callback);
}

void Scene::Announce(eSceneEvent event, ISceneLayer* layer) {
    // Over copies, because a handler may register further ones.
    for (const auto& handler : std::vector(m_allSceneEvents[event])) handler(GetCore(), layer);
    for (const auto& handler : std::vector(m_sceneEvents[layer->GetSceneName()][event])) handler(GetCore(), layer);
}

void Scene::AnnouncePreload(eSceneEvent event, IBaseScene* layer) const {
    // Called through a copy, so that the callback may register its own replacement while it runs.
    if (const PreloadCallback callback = m_preloadEvents[event]) callback(GetCore(), layer);
}

void Scene::ReplaceScene(const char* name) {
    const auto layer = SceneLayer::create(name);
    if (!layer) return;
    // Only the first layer is entered here, so that there is a host for actions from the start.
    if (!m_current) m_current = layer;

    auto next = SceneAround(layer);
    // The list is only checked here. The preload layer takes it once its transition has finished,
    // so paths queued until then are loaded too.
    if (!m_loadList.empty()) {
        if (const auto preload = AsyncSceneLayer::create()) {
            preload->setTargetScene(next);
            next = SceneAround(preload);
        } else {
            m_loadList.clear();  // the scene loads them as it needs them
        }
    }
    engine::director().replaceScene(next);
}

bool Scene::AsyncLoadResouce(eLoadType type, const std::string& path) {
    if (path.empty()) return false;
    m_loadList.push_back({type, path});
    return true;
}

std::vector<oAsyncLoadInfo> Scene::TakeLoadList() {
    // Leaves the member empty, so that the next switch does not load the same paths again.
    return std::exchange(m_loadList, {});
}

engine::Node* Scene::LayerOnScreen() const {
    return m_preloadLayer ? m_preloadLayer.get() : m_current.get();
}

void Scene::RunActionWithEndCallback(int tag, engine::Node* node, engine::Action* action, long long context,
                                     ActionEndCallback onEnd) {
    if (TCHECK(node && action)) ActionCallback::Run(LayerOnScreen(), tag, *node, action, context, std::move(onEnd));
}

void Scene::StopActionByTag(engine::Node* node, int tag) {
    if (node) ActionCallback::Stop(m_current, tag, *node);
}

void Scene::CreateBarrage(engine::Node* node) {
    engine::Node* host = LayerOnScreen();
    if (!host || !node) return;
    const engine::Size window = engine::windowSize();
    const engine::Size size = node->size();
    // In a window 720 high, a node of height 40 gives a bound of 640, added to a base of 40. A
    // node of 400 would give -80, which `abs` turns into 80.
    const int offset = tools::RandomBelow(static_cast<int>(std::abs(window.height - 2 * size.height)));
    const float y = size.height + static_cast<float>(offset);

    node->setPosition({window.width, y});
    host->addChild(node);
    // Moves from just beyond the right edge until the node's full width has passed the left one,
    // at the same height; the end callback then removes it from the host.
    RunActionWithEndCallback(kBarrageTag, node, engine::action::moveTo(kBarrageSeconds, {-size.width, y}), 0,
                             [](ICore*, int, engine::Node* message, long long) { message->removeFromParent(); });
}

}  // namespace tcore
