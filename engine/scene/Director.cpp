#include "engine/scene/Director.h"

#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/base/MainThread.h"
#include "engine/base/Prefetch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

/// A clock that is set forward does not make every animation replay the hours between.
constexpr float kLongestStepSeconds = 10;
/// How many nodes ahead of the one stepped are fetched.
constexpr std::size_t kFetchedAhead = 8;

}  // namespace

Director::Director() = default;

Director::~Director() = default;

Director& director() {
    return immortal<Director>();
}

void Director::setWindow(std::unique_ptr<Window> window) {
    m_window = std::move(window);
}

void Director::startAnimation() {
    if (!std::exchange(m_animating, true)) m_lastStepMicros = wallClockMicros();
}

void Director::step() {
    if (!m_animating) return;
    const long long now = wallClockMicros();
    const long long last = std::exchange(m_lastStepMicros, now);
    const float seconds = last == 0 ? 0 : std::clamp(static_cast<float>(now - last) / 1e6f, 0.f, kLongestStepSeconds);

    if (m_nextScene) switchScene();
    if (!m_scene) return;

    // Swept first, so that the list holds those that tick now, and no more. Those that begin to tick meanwhile, or
    // begin again after they stopped, wait for the next frame. The list is read by index, because callbacks may add
    // to it.
    sweepTicking();
    const std::size_t count = m_ticking.size();
    const auto ahead = [&](std::size_t i, std::size_t distance) {
        return i + distance < count ? m_ticking[i + distance] : nullptr;
    };
    for (std::size_t i = 0; i < count; ++i) {
        // In three steps, as the drawing does: the node, its list of actions, its first action.
        if (const Node* node = ahead(i, kFetchedAhead)) prefetch(node);
        if (const Node* node = ahead(i, kFetchedAhead / 2)) prefetch<1>(node->m_actions.data());
        if (const Node* node = ahead(i, kFetchedAhead / 4); node && !node->m_actions.empty())
            prefetch<2>(node->m_actions.front().action.get());
        if (Node* node = m_ticking[i]) node->stepActions(seconds);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = m_ticking[i];
        if (node && node->m_running && node->m_updating) node->update(seconds);
    }
}

void Director::list(Node& node) {
    node.m_tickingSlot = m_ticking.size();
    m_ticking.push_back(&node);
}

void Director::unlist(Node& node) {
    m_ticking[std::exchange(node.m_tickingSlot, Node::kUnlisted)] = nullptr;
}

void Director::sweepTicking() {
    std::size_t kept = 0;
    for (Node* node : m_ticking) {
        if (!node) continue;
        if (!node->ticks()) {
            node->m_tickingSlot = Node::kUnlisted;
            continue;
        }
        node->m_tickingSlot = kept;
        m_ticking[kept++] = node;
    }
    m_ticking.resize(kept);
}

void Director::switchScene() {
    const Ref<Node> next = std::exchange(m_nextScene, nullptr);
    if (m_scene) {
        m_scene->exit();
        m_scene->stopActionsOfTree();
    }
    renderer().sceneReplaced();
    m_scene = next;
    next->enter();
    next->finishTransition();
}

void Director::endScene() {
    m_nextScene = nullptr;
    if (const Ref<Node> ended = std::exchange(m_scene, nullptr)) {
        ended->exit();
        ended->stopActionsOfTree();
    }
    renderer().sceneReplaced();
}

void Director::draw() {
    if (!m_animating || !m_window || !m_scene) return;
    renderer().render(*m_scene, m_designSize, m_window->frameSize());
    m_window->present();
}

void Director::captureScreen(std::string path, std::function<void(bool saved)> onDone) {
    postToMainThread([this, path = std::move(path), onDone = std::move(onDone)] {
        if (!m_window || !m_scene) return onDone(false);
        renderer().render(*m_scene, m_designSize, m_window->frameSize());
        onDone(renderer().capture().savePng(path));
    });
}

}  // namespace engine
