#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// How a picture is put on the screen.
struct Paint {
    /// Multiplies the picture, alpha included.
    Color color = {};
    /// Adds light instead of covering what lies behind.
    bool additive = false;
    bool grey = false;
};

/// The widths of the borders that nine-slice drawing does not stretch, in pixels.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// What lies within the borders of a rectangle of that size.
    constexpr Rect inside(Size size) const {
        return {{left, bottom}, {std::max(0.f, size.width - left - right), std::max(0.f, size.height - top - bottom)}};
    }
    constexpr bool operator==(const Insets&) const = default;
};

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// Spent inside the graphics driver; showing the frame is not counted.
    double driverSeconds = 0;
};

/// Draws a scene. Nodes hand it what they show from their `draw`, in their own space and with the state they were
/// given, whose opacity and global z it applies. It drops what is off screen and joins the rest into as few draw calls
/// as give the same picture.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Clears the frame and draws the scene, stretched from design units to pixels. A window must be open.
    void render(Node& scene, Size designSize, Size frameSize);
    /// Of the last frame rendered.
    const FrameStatistics& statistics() const;
    /// The pixels of the frame just rendered; call it before the frame is shown.
    Image capture();
    /// Waits until the driver has drawn all it was given.
    void finish();
    /// Gives back all that lies with the graphics driver. The window calls it before its context goes.
    void releaseGraphics();
    /// Lets go of pictures that earlier scenes left behind, beyond the limit for idle ones, also while no frame is
    /// drawn. The director calls it when it replaces the scene.
    void sceneReplaced();
    /// While a map is on the stage, pictures that are not being drawn keep little room: its scene fills the memory
    /// over its first frames. Each layer of a map calls these as it enters and leaves the running scene.
    void mapEntered();
    void mapExited();

    // For `Node::draw`.

    /// Stretches a region of the texture over `target`.
    void drawImage(const DrawState& state, Texture& texture, const Region& region, const Rect& target,
                   const Paint& paint = {});
    /// The same over any four corners: bottom left, bottom right, top right, top left.
    void drawQuad(const DrawState& state, Texture& texture, const Region& region, const std::array<Vec2, 4>& corners,
                  const Paint& paint = {});
    /// Stretches only what lies between the borders. Borders that do not fit into `target` shrink.
    void drawNineSlice(const DrawState& state, Texture& texture, const Insets& borders, const Rect& target,
                       const Paint& paint = {});
    /// Three indices for each triangle. Texture coordinates must stay within 0 to 1.
    void drawTriangles(const DrawState& state, Texture& texture, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, const Paint& paint = {});
    void fillRect(const DrawState& state, const Rect& target, Color color);
    /// The mesh is read when the frame goes out. Its opacity is its program's business.
    void drawMesh(const DrawState& state, Mesh& mesh);
    /// Runs `command` when all that lies behind it has been drawn, and nothing in front of it.
    void drawCustom(const DrawState& state, std::function<void()> command);

    /// The part of the design area that drawing can reach at the moment: the window, less what is clipped.
    const Rect& visibleArea() const;
    /// Whether any of a rectangle in the node's own space may show. Lets a node skip the work for many quads.
    bool isVisible(const DrawState& state, const Rect& local) const {
        return state.transform.bounds(local).intersects(visibleArea());
    }
    /// Pixels for each design unit.
    Vec2 pixelScale() const;
    /// Cuts off what is drawn until the matching `popClip` at a rectangle in design units.
    void pushClip(const Rect& area);
    void popClip();

private:
    struct Frame;

    std::unique_ptr<Frame> m_frame;
};

Renderer& renderer();

}  // namespace engine
