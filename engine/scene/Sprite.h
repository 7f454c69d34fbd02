#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, or a region of one, stretched over the node's rectangle. Anchored at its centre.
class Sprite : public Node {
public:
    /// Shows nothing without a texture.
    explicit Sprite(Texture* texture = nullptr);
    /// Null when the picture is missing or broken.
    static Ref<Sprite> load(const std::string& file);

    Texture* texture() const { return m_texture; }
    const Region& region() const { return m_region; }
    /// The node takes the size of what it now shows.
    void setTexture(Texture* texture);
    void setTexture(Texture* texture, const Region& region);
    /// False, and nothing changes, when the picture is missing or broken.
    bool setPicture(const std::string& file);

    bool isGrey() const { return m_paint.grey; }
    void setGrey(bool grey) { m_paint.grey = grey; }
    void setAdditive(bool additive) { m_paint.additive = additive; }

protected:
    Ref<Node> copy() const override;
    void onEnter() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Texture> m_texture;
    Region m_region;
    Paint m_paint;
};

}  // namespace engine
