/*
 * Draws a picture with a title and changes both by state: a pressed button is drawn smaller, and
 * the pressed and disabled states use their own picture or else a tint or grey. visit changes the
 * transform for the button and its children, draw then picks the picture and the paint.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.96f;
constexpr Color kPressedTint{210, 210, 210};
constexpr Color kDisabledTitleTint{190, 190, 190};

}  // namespace

Button::Button(const std::string& picture) : m_title({.horizontal = HAlign::Centre}) {
    setPicture(picture);
}

void Button::setPressedPicture(const std::string& path) {
    // A picture set on a running button has missed onEnter, so it asks for decoding here.
    if (m_pressedPicture.load(path) && isRunning()) m_pressedPicture.decodeSoon();
}

void Button::setDisabledPicture(const std::string& path) {
    if (m_disabledPicture.load(path) && isRunning()) m_disabledPicture.decodeSoon();
}

void Button::onEnter() {
    ImageView::onEnter();
    m_pressedPicture.decodeSoon();
    m_disabledPicture.decodeSoon();
}

void Button::setPadding(Insets padding) {
    m_padding = padding;
    // The size stays the same, so the title's box is updated by hand.
    onResized();
}

void Button::onResized() {
    const Rect room = m_padding.inside(size());
    m_title->setPosition(room.origin);
    m_title->setBox(room.size);
}

void Button::visit(Renderer& renderer, const DrawState& parentState) {
    if (!isPressed()) return ImageView::visit(renderer, parentState);
    // Only the drawing shrinks: the finger stays inside, and the game's own scale is left alone.
    DrawState pressed = parentState;
    // Keeps the centre in place: for 200 by 100 the shift is (4, 2), and 100 * 0.96 + 4 is 100
    // again.
    const Vec2 shift = bounds().centre() * (1 - kPressedScale);
    pressed.transform = parentState.transform * Transform::of(shift, 0, {kPressedScale, kPressedScale});
    ImageView::visit(renderer, pressed);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    const Picture* picture = &ownPicture();
    Paint look = paint();
    // Disabled goes before pressed, so a disabled button does not get the pressed look here.
    if (!isEnabled()) {
        if (m_disabledPicture.isEmpty())
            look.grey = true;
        else
            picture = &m_disabledPicture;
    } else if (isPressed()) {
        if (m_pressedPicture.isEmpty())
            look.color = tinted(look.color, kPressedTint);
        else
            picture = &m_pressedPicture;
    }
    picture->draw(renderer, state, size(), framing(), look);
    m_title.draw(renderer, state, isEnabled() ? color() : tinted(color(), kDisabledTitleTint));
}

}  // namespace engine
