/*
 * Shows a picture in a widget's box, and resizes the widget to the picture when the fit is natural
 * or no size is set.
 */
#include "engine/ui/ImageView.h"

namespace engine {

bool ImageView::setPicture(const std::string& path) {
    if (!m_picture.load(path)) return false;
    // Before the widget runs, onEnter asks for this instead.
    if (isRunning()) m_picture.decodeSoon();
    followPicture();
    return true;
}

void ImageView::onEnter() {
    Widget::onEnter();
    m_picture.decodeSoon();
}

void ImageView::setFit(Fit fit) {
    m_framing.fit = fit;
    followPicture();
}

void ImageView::followPicture() {
    if (!m_picture.isEmpty() && (m_framing.fit == Fit::Natural || size() == Size{})) setSize(m_picture.naturalSize());
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
    m_picture.draw(renderer, state, size(), m_framing, paint());
}

}  // namespace engine
