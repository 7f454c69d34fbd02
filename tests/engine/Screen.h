#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {
void PrintTo(const Color& color, std::ostream* out);
}

namespace test {

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};

/// An offscreen window with a running scene, whose real pixels a test reads back. The build's fonts can be found.
class Screen {
public:
    /// In design units, of which each is `pixelScale` pixels.
    explicit Screen(int width = 200, int height = 200, float pixelScale = 1);
    ~Screen();

    engine::Node& Root() { return *m_root; }
    /// Adds a node to the scene.
    template <class T>
    T* Add(engine::Ref<T> node, engine::Vec2 position = {}) {
        node->setPosition(position);
        m_root->addChild(node);
        return node;
    }

    /// Draws a frame, without letting time pass, and reads it back.
    void Draw();
    /// The last frame's pixel at a point in design units, from the bottom left.
    engine::Color At(float x, float y) const;
    const engine::Image& Pixels() const { return m_pixels; }

private:
    float m_pixelScale;
    engine::Ref<engine::Node> m_root;
    engine::Image m_pixels;
};

/// Matches a colour whose red, green and blue are each within rounding of those given.
testing::Matcher<engine::Color> LooksLike(engine::Color expected);

}  // namespace test
