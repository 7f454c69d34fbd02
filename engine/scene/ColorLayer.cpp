/*
 * Fills the node's own rectangle with its color; without a given size, the layer takes the
 * window's size at the moment it is made.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, windowSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    setColor(color);
    setSize(size);
}

Ref<Node> ColorLayer::copy() const {
    return make<ColorLayer>(*this);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillRect(state, {{}, size()}, color());
}

}  // namespace engine
