/*
 * Draws the picture over the filled share of the box: 25 percent covers the left quarter.
 */
#include "engine/ui/LoadingBar.h"

namespace engine {

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    const float share = m_percent / kFull;
    if (share == 0) return;
    // Without borders, stretching would squeeze the picture.
    if (framing().slice == Insets{}) return ownPicture().drawLeftPart(renderer, state, size(), share, paint());
    ownPicture().draw(renderer, state, {size().width * share, size().height}, framing(), paint());
}

}  // namespace engine
