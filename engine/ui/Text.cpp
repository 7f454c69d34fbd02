#include "engine/ui/Text.h"

namespace engine {

Text::Text(std::string text, const Lettering& lettering) : m_caption(lettering) {
    setText(std::move(text));
}

void Text::setText(std::string text) {
    m_caption->setText(std::move(text));
    followWords();
}

void Text::setLettering(const Lettering& lettering) {
    m_caption.setLettering(lettering);
    followWords();
}

void Text::setTextColor(Color color) {
    Lettering changed = lettering();
    changed.color = color;
    setLettering(changed);
}

void Text::setWrapping(bool wraps) {
    Lettering changed = lettering();
    changed.wraps = wraps;
    setLettering(changed);
}

void Text::onResized() {
    if (m_followingWords) return;
    m_caption->setBox(size());
    followWords();
}

void Text::followWords() {
    m_followingWords = true;
    setSize(m_caption->size());
    m_followingWords = false;
}

}  // namespace engine
