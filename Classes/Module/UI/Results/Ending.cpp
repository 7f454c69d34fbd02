/*
 * Plays a battle's closing animation and sound, then waits for the continue button. Load must run
 * first to fill one animation per kind; both ways of playing end in Start, which puts the chosen
 * one on the current scene's panel and remembers it for Animation().
 */
#include "Module/UI/Results/Ending.h"

#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

struct Look {
    const char* animation;
    const char* sound;
};

/// By `Ending::Kind`.
constexpr Look kLooks[] = {{"spine/ui/lose", "audio/fail.mp3"},
                           {"spine/ui/win", "audio/win.mp3"},
                           {"spine/ui/draw", "audio/draw.mp3"},
                           {"spine/ui/end", "audio/end.mp3"}};

}  // namespace

void Ending::Load() {
    // The table's order has to match the enum, as both are indexed by the kind.
    for (std::size_t kind = 0; kind < m_animations.size(); ++kind) {
        m_animations[kind] = g_resource->LoadSpine(kLooks[kind].animation);
        TCHECK(m_animations[kind], "cant load spine : %s", kLooks[kind].animation);
    }
}

void Ending::Play(Kind kind, std::function<void()> onContinue, bool keepPanel) {
    Start(kind, std::move(onContinue), keepPanel, true);
}

void Ending::PlayBoss(engine::Node* bossPage, std::function<void()> onContinue) {
    bossPage->setVisible(false);
    Start(Kind::End, std::move(onContinue), false, false);
}

void Ending::Start(Kind kind, std::function<void()> onContinue, bool keepPanel, bool hideButton) {
    // Must come before m_last changes, while Animation() still gives the previous ending.
    if (Animation()) Animation()->removeFromParent();
    m_last = kind;
    g_core->PlayEffect(kLooks[static_cast<int>(kind)].sound);
    engine::Node* panel = Find(CurrentRoot(), "pnl_ending");
    engine::Node* stage = Find(panel, "pnl_ending_bg");
    const engine::Ref<engine::Widget> button = Find<engine::Widget>(panel, "btn_continue_to_enddata");
    panel->setVisible(true);
    stage->setVisible(true);
    OnPress(button, [this, panel, button = button.get(), keepPanel, onContinue = std::move(onContinue)] {
        if (Animation()) Animation()->removeFromParent();
        (keepPanel ? button : panel)->setVisible(false);
        // Called last because it may replace the scene that owns the panel.
        onContinue();
    });

    ISpine* animation = Animation();
    // With no animation there would be no completion call, and the button would never appear.
    if (!animation) return button->setVisible(true);
    if (hideButton) button->setVisible(false);
    // A page that used the animation as its heading may have scaled it.
    animation->setScale(1);
    AddCentred(stage, animation);
    animation->LoadAction("default", false, true);
    animation->SetCompletedCall([button](ISpine*, const engine::TrackEntry&) { button->setVisible(true); });
}

}  // namespace game
