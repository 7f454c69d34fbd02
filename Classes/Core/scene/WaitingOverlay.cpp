/*
 * Shows the shade, animation and text of a wait on one layer at a time. `Begin` blocks touches and
 * starts a timer that fires once; `OnTimer` hangs the nodes on the layer, and `End` undoes both
 * steps, whether or not the timer has fired.
 */
#include "Core/scene/WaitingOverlay.h"

#include "API/ICore.h"
#include "Core/ServiceSlot.h"
#include "Core/scene/Shade.h"
#include "Module/Interface/IResource.h"
#include "engine/input/Input.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

namespace tcore {
namespace {

constexpr int kShowTimer = 0;
constexpr int kShowDelayMs = 100;
constexpr int kBlockerPriority = -2;
constexpr float kFontSize = 40;

}  // namespace

WaitingOverlay* WaitingOverlay::GetInstance() {
    return MadeOnFirstUse<WaitingOverlay>();
}

void WaitingOverlay::Shutdown() {
    if (auto& overlay = ServiceSlot<WaitingOverlay>()) {
        overlay->End();
        overlay.reset();
    }
}

void WaitingOverlay::Begin(ISceneLayer& layer, const std::string& text) {
    m_layer = &layer;
    m_text = text;
    engine::input().addListener(m_blocker, kBlockerPriority);
    // A wait of 60 ms shows nothing, since `End` kills the timer before its 100 ms are over.
    GetCore()->StartTimer(this, kShowTimer, kShowDelayMs, 1, kShowDelayMs);
}

void WaitingOverlay::End() {
    m_layer = nullptr;
    GetCore()->KillTimer(this, kShowTimer);
    engine::input().removeListener(m_blocker);
    for (engine::Node* node : std::initializer_list<engine::Node*>{m_shade, m_animation, m_label}) {
        // Nodes are null until a wait has first shown. They are only detached here, and the
        // members keep them for the next wait.
        if (node) node->removeFromParent();
    }
}

void WaitingOverlay::MakeNodes() {
    m_shade = engine::make<engine::ColorLayer>(kShadeColor);
    m_label = engine::make<engine::Label>("", kFontSize, "my_title_font.ttf");
    if (g_resource) m_animation = g_resource->LoadSpine("spine/ui/loading");
}

void WaitingOverlay::OnTimer(ICore*, int, const IContext&, long long) {
    // The shade stands for all the nodes, so they are made once; an animation that failed to load
    // then is not tried again.
    if (!m_shade) MakeNodes();
    // The shade goes under the layout root, while the animation and text go on the layer itself,
    // in front of the dialogs.
    m_layer->GetUIRoot()->addChild(m_shade);

    engine::Vec2 place = engine::windowSize().centre();
    if (m_animation) {
        m_animation->LoadAction("default", true, false);
        m_animation->setPosition(place);
        m_layer->addChild(m_animation, kWaitingZ);
        // With an animation 200 high, the text lies 100 below the centre; with none it takes the
        // centre.
        place.y -= m_animation->GetSize().height / 2;
    }
    m_label->setText(m_text);
    m_label->setPosition(place);
    m_layer->addChild(m_label, kWaitingZ);
}

}  // namespace tcore
