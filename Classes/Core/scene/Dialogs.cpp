/*
 * Shows two reusable boxes on whichever layer asks. A box is loaded at its first use and kept;
 * each request puts the shared dimmer on the layer, the box on the dimmer, and fills in new words
 * and button handlers. A chosen button closes its box before running the callback, and the dimmer
 * goes with the last box.
 */
#include "Core/scene/Dialogs.h"

#include <utility>

#include "API/ICore.h"
#include "Core/ServiceSlot.h"
#include "Core/scene/Scene.h"
#include "Core/scene/Shade.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tcore {
namespace {

engine::Ref<engine::Node> LoadBox(const char* name) {
    auto box = Scene::GetInstance()->LoadLayout(name);
    if (!box) return nullptr;
    box->setAnchor(engine::kCentre);
    box->setPosition(engine::windowSize().centre());
    // Touches on the box stop here and do not reach what lies beneath it.
    box->addListener(engine::TouchListener::blocker());
    return box;
}

void SetText(const engine::Node& box, const char* path, const std::string& words) {
    auto* text = box.find<engine::Text>(path);
    if (TCHECK(text)) text->setText(words);
}

}  // namespace

Dialogs* Dialogs::GetInstance() {
    auto& dialogs = ServiceSlot<Dialogs>();
    if (!dialogs) dialogs.reset(new Dialogs);
    return dialogs.get();
}

void Dialogs::Shutdown() {
    if (auto& dialogs = ServiceSlot<Dialogs>()) {
        // The button handlers hold a pointer to this object, so the boxes leave the scene before
        // it is destroyed.
        for (engine::Node* box : {dialogs->m_confirmBox.get(), dialogs->m_alertBox.get()}) {
            if (box) dialogs->Close(*box);
        }
        dialogs.reset();
    }
}

Dialogs::Dialogs() : m_dimmer(engine::make<engine::ColorLayer>(kShadeColor)) {
    m_dimmer->addListener(engine::TouchListener::blocker());
}

void Dialogs::Confirm(ISceneLayer& layer, const std::string& title, const std::string& text, Choice yes, Choice no) {
    if (!m_confirmBox) m_confirmBox = LoadBox("confirmbox");
    // A box that failed to load shows nothing and calls neither choice; the next request tries the
    // layout again.
    if (!m_confirmBox) return;
    Show(layer, *m_confirmBox, title, text);
    Bind(*m_confirmBox, "pnl_box/btn_yes", std::move(yes));
    Bind(*m_confirmBox, "pnl_box/btn_no", std::move(no));
}

void Dialogs::Alert(ISceneLayer& layer, const std::string& title, const std::string& text, Choice yes) {
    if (!m_alertBox) m_alertBox = LoadBox("alertbox");
    if (!m_alertBox) return;
    Show(layer, *m_alertBox, title, text);
    Bind(*m_alertBox, "pnl_box/btn_yes", std::move(yes));
}

void Dialogs::Show(ISceneLayer& layer, engine::Node& box, const std::string& title, const std::string& text) {
    // Boxes still on the dimmer belong to another layer's question and must not move along to this
    // one.
    if (m_dimmer->parent() != &layer) m_dimmer->removeAllChildren();
    layer.addChild(m_dimmer, kDialogZ);
    m_dimmer->addChild(&box, kDialogZ);
    SetText(box, "pnl_box/txt_title", title);
    SetText(box, "pnl_box/txt_word", text);
}

void Dialogs::Bind(engine::Node& box, const char* buttonPath, Choice choice) {
    auto* button = box.find<engine::Button>(buttonPath);
    if (!TCHECK(button)) return;
    button->setEnabled(true);
    button->setTitle(choice.title ? choice.title : "");
    // Replaces the handler of the previous request, so a question asked again before it was
    // answered loses its old callback.
    button->setTouchHandler(
        [this, &box, onChosen = std::move(choice.onChosen)](engine::Widget&, engine::TouchPhase phase) {
            if (phase != engine::TouchPhase::Ended) return;
            GetCore()->PlayEffect(kClickSound);
            // Removing the box does not destroy it, as the member still holds a reference.
            Close(box);  // first, because the callback may open the next dialog
            if (onChosen) onChosen();
        });
}

void Dialogs::Close(engine::Node& box) {
    box.removeFromParent();
    // With both boxes up, closing one leaves the other as a child and the dimmer stays; closing
    // the second empties it.
    if (m_dimmer->children().empty()) m_dimmer->removeFromParent();
}

void Dialogs::CloseOn(const ISceneLayer& layer) {
    // A layer that does not carry the dimmer has no box up, and another layer's boxes are left
    // alone.
    if (m_dimmer->parent() != &layer) return;
    m_dimmer->removeAllChildren();
    m_dimmer->removeFromParent();
}

}  // namespace tcore
