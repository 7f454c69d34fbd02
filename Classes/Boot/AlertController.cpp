#include "Boot/AlertController.h"

#include <utility>

#include "Core/ServiceSlot.h"
#include "Public/MultiSys.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kLayout = "res/AlertController.csb";
constexpr engine::Color kVeil{0, 0, 0, 100};

}  // namespace

AlertController* AlertController::getInstance() {
    auto& instance = tcore::ServiceSlot<AlertController>();
    if (!instance) instance.reset(new AlertController());
    return instance.get();
}

void AlertController::destroyInstance() {
    if (auto& instance = tcore::ServiceSlot<AlertController>()) {
        if (instance->m_layer) instance->m_layer->removeFromParent();
        instance.reset();
    }
}

AlertController::AlertController()
    : m_layer(engine::make<engine::ColorLayer>(kVeil)), m_layout(engine::loadLayout(kLayout)) {
    if (!TCHECK(m_layout, "cant load %s", kLayout)) return;
    m_layout->setAnchor(engine::kCentre);
    m_layout->setPosition(m_layer->size().centre());
    m_layer->addChild(m_layout);
}

void AlertController::show(engine::Node* parent, const char* title, const char* message, const char* confirmText,
                           Callback onConfirm, const char* cancelText, Callback onCancel) {
    if (!m_layout || !TCHECK(parent)) return;
    m_awaitingAnswer = false;
    m_layer->removeFromParent();
    SetText("txt_title", title ? title : "TITLE");
    SetText("txt_message", message ? message : "NO MESSAGE!!!");
    SetButton("btn_right", confirmText ? confirmText : "CONFIRM", std::move(onConfirm));
    SetButton("btn_left", cancelText ? cancelText : "CANCEL", std::move(onCancel));
    parent->addChild(m_layer);
    m_awaitingAnswer = true;
}

void AlertController::SetText(const char* name, const char* text) {
    auto* widget = m_layout->find<engine::Text>(name);
    if (TCHECK(widget, "%s has no %s", kLayout, name)) widget->setText(text);
}

void AlertController::SetButton(const char* name, const char* title, Callback onPress) {
    auto* button = m_layout->find<engine::Button>(name);
    if (!TCHECK(button, "%s has no %s", kLayout, name)) return;
    button->setTitle(title);
    button->setTouchHandler(
        [this, onPress = std::move(onPress)](engine::Widget&, engine::TouchPhase) { Answer(onPress); });
}

void AlertController::Answer(const Callback& callback) {
    // The first event of a touch answers; those that follow it must not answer again.
    if (!std::exchange(m_awaitingAnswer, false)) return;
    if (callback) callback();
    if (!m_awaitingAnswer) m_layer->removeFromParent();
}
