/*
 * Paints the fill, seen through the widget's colour, and then the picture over it.
 */
#include "engine/ui/Panel.h"

#include "engine/ui/Caption.h"

namespace engine {

void Panel::draw(Renderer& renderer, const DrawState& state) {
    if (m_fill.a > 0) renderer.fillRect(state, {{}, size()}, tinted(m_fill, color()));
    ImageView::draw(renderer, state);
}

}  // namespace engine
