/*
 * Shows one of two pictures and changes to the other on a tap. Show alone sets state and pictures
 * together, and Flip adds the report to the callback.
 */
#include "Module/Component/SwitchButton.h"

namespace game {

engine::Ref<SwitchButton> SwitchButton::Create(const std::string& onPicture, const std::string& offPicture, bool on,
                                               Callback onSwitch) {
    const auto onSprite = engine::Sprite::load(onPicture);
    const auto offSprite = engine::Sprite::load(offPicture);
    // Both pictures must load, or there is no button.
    return onSprite && offSprite ? new SwitchButton(onSprite, offSprite, on, std::move(onSwitch)) : nullptr;
}

SwitchButton::SwitchButton(engine::Sprite* onSprite, engine::Sprite* offSprite, bool on, Callback onSwitch)
    : m_onSwitch(std::move(onSwitch)), m_onSprite(onSprite), m_offSprite(offSprite) {
    setAnchor(engine::kCentre);
    addChild(m_onSprite);
    addChild(m_offSprite);
    // Goes through Show, not Flip, so the starting state is not reported.
    Show(on);

    const auto listener = engine::make<engine::TouchListener>();
    listener->swallows = true;
    listener->hitTest = [this](engine::Vec2 point) {
        // Only the picture on show can be hit, which matters when the two differ in size.
        return (m_on ? m_onSprite : m_offSprite)->containsWorldPoint(point);
    };
    listener->onTouch = [this](engine::TouchPhase phase, const engine::Touch&) {
        // A cancelled touch changes nothing.
        if (phase == engine::TouchPhase::Ended) Flip();
    };
    addListener(listener);
}

void SwitchButton::Show(bool on) {
    m_on = on;
    m_onSprite->setVisible(on);
    m_offSprite->setVisible(!on);
}

void SwitchButton::Flip() {
    // Switches first, so the callback finds the button in its new state.
    Show(!m_on);
    if (m_onSwitch) m_onSwitch(this, m_on);
}

}  // namespace game
