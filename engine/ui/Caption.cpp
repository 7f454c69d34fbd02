/*
 * Keeps a label matched to a lettering and draws it on request, in the lettering's colour seen
 * through the caller's tint.
 */
#include "engine/ui/Caption.h"

namespace engine {

Caption::Caption(const Lettering& lettering) : m_label(make<Label>("", lettering.fontSize, lettering.font)) {
    m_label->setAnchor({});
    m_label->setShrinksToFit(true);
    setLettering(lettering);
}

void Caption::setLettering(const Lettering& lettering) {
    m_lettering = lettering;
    m_label->setFontFile(lettering.font);
    m_label->setFontSize(lettering.fontSize);
    m_label->setOutline(lettering.outlineColor, lettering.outlineWidth);
    m_label->setAlignment(lettering.horizontal, lettering.vertical);
    m_label->setWrapping(lettering.wraps);
}

void Caption::draw(Renderer& renderer, const DrawState& state, Color tint) const {
    if (m_label->text().empty()) return;
    // Mixed afresh from the stored lettering, since tinting the label's own colour again would
    // darken it further with each draw.
    m_label->setColor(tinted(m_lettering.color, tint));
    m_label->visit(renderer, state);
}

}  // namespace engine
