#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle filled with the node's colour. The colour's alpha, unlike the opacity, does not reach the children.
class ColorLayer : public Node {
public:
    /// As large as the window.
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    Ref<Node> copy() const override;
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
