#include "Module/UI/Common/GuidePanel.h"

#include "Module/Interface/IResource.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "engine/input/Input.h"

namespace game {
namespace {

constexpr int kTouchPriority = -1;

}  // namespace

void GuidePanel::Load() {
    m_panel = LoadPiece("teach", "pnl_teach");
    m_finger = engine::make<engine::Node>();
    m_panel->addChild(m_finger);
    const engine::Ref<ISpine> hand = g_resource->LoadSpine("spine/ui/teach_finger");
    if (!TCHECK(hand)) return;
    hand->LoadAction("default", true, true);
    m_finger->addChild(hand);
}

void GuidePanel::ShowBoard(const std::string& text, engine::Vec2 position) {
    SetText(m_panel, "img_content_board/txt_content", text);
    Find(m_panel, "img_content_board")->setPosition(position);
}

void GuidePanel::ShowFigure(engine::Vec2 position, bool mirrored) {
    engine::Node* figure = Find(m_panel, "img_guider");
    figure->setPosition(position);
    figure->setScale({mirrored ? -1.f : 1.f, 1});
}

void GuidePanel::Present(const std::string& audio) {
    CurrentLayer()->addChild(m_panel, kGuideZ);
    if (audio.empty()) return;
    g_core->AsyncLoadAudio(audio.c_str(), 0, [](tcore::ICore* core, bool loaded, const char* path, long long) {
        if (loaded) core->PlayEffect(path);
    });
}

GuideLayer::GuideLayer(std::function<bool(engine::Vec2)> swallows, std::function<void(engine::Vec2)> onBegan)
    : m_listener(engine::make<engine::TouchListener>()) {
    m_listener->swallows = true;
    m_listener->letsThrough = std::not_fn(std::move(swallows));
    m_listener->onTouch = [onBegan = std::move(onBegan)](engine::TouchPhase phase, const engine::Touch& touch) {
        if (phase == engine::TouchPhase::Began) onBegan(touch.location);
    };
}

void GuideLayer::onEnter() {
    engine::input().addListener(m_listener, kTouchPriority);
}

void GuideLayer::onExit() {
    engine::input().removeListener(m_listener);
}

}  // namespace game
