#include "engine/render/Renderer.h"

#include <limits>

#include "engine/base/Immortal.h"
#include "engine/render/Device.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureStore.h"

namespace engine {
namespace {

/// From this share of the screen on, a cheaper shader saves more than the draw call it costs.
constexpr float kLargeShare = 1.f / 32;

using Corners = std::array<Vec2, 4>;

Corners cornersOf(const Rect& rect) {
    return {rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}};
}

/// Grows into the upright rectangle around points.
class Extent {
public:
    void add(Vec2 point) {
        m_low = {std::min(m_low.x, point.x), std::min(m_low.y, point.y)};
        m_high = {std::max(m_high.x, point.x), std::max(m_high.y, point.y)};
    }
    Rect rect() const { return {m_low, {m_high.x - m_low.x, m_high.y - m_low.y}}; }

private:
    static constexpr float kFar = std::numeric_limits<float>::max();

    Vec2 m_low{kFar, kFar};
    Vec2 m_high{-kFar, -kFar};
};

/// Empty when an index names no vertex.
Rect boundsOf(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, const Transform& transform) {
    Extent extent;
    for (const std::uint16_t index : indices) {
        if (index >= vertices.size()) return {};
        extent.add(transform.apply(vertices[index].position));
    }
    return extent.rect();
}

/// An additive colour is one that covers nothing, so both kinds of blending share their draw calls.
Color premultiply(Color color, float opacity, bool additive) {
    const float alpha = std::clamp(opacity, 0.f, 1.f) * static_cast<float>(color.a) / 255;
    // Never negative and never above 255, so adding a half rounds to the nearest, at a fraction of what lround costs.
    const auto scaled = [alpha](int value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(static_cast<float>(value) * alpha + 0.5f);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(additive ? 0 : 255)};
}

Color multiply(Color a, Color b) {
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

/// The four cuts through one side of a nine-slice picture, from 0 to `length`.
std::array<float, 4> cuts(float first, float last, float length) {
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

}  // namespace

struct Renderer::Frame {
    /// Whether any of a shape shows.
    bool reaches(const Rect& bounds) const {
        const Size shown = bounds.intersection(clips.back()).size;
        return bounds.size.width > 0 && bounds.size.height > 0 && shown.width > 0 && shown.height > 0;
    }

    /// A shape that lies wholly inside its clip needs none, and can share a draw call with those outside.
    Rect scissorFor(const Rect& bounds) const {
        const Rect& clip = clips.back();
        const bool inside = clip.contains(bounds.origin) && clip.contains({bounds.right(), bounds.top()});
        return inside || clips.size() == 1 ? Rect{} : clip;
    }

    bool isLarge(const Rect& bounds) const {
        return bounds.size.width * bounds.size.height >= kLargeShare * designSize.width * designSize.height;
    }

    Vertex* add(Material material, const DrawState& state, const Rect& bounds, std::size_t quadCount) {
        material.scissor = scissorFor(bounds);
        onlyOpaqueSoFar = onlyOpaqueSoFar && !material.blended;
        return list.addQuads(material, state.globalZ, bounds, quadCount);
    }

    void addQuad(const Material& material, const DrawState& state, const Rect& bounds, const Corners& world,
                 const Corners& texCoords, Color color) {
        Vertex* vertex = add(material, state, bounds, 1);
        for (int i = 0; i < 4; ++i) vertex[i] = {toClipSpace.apply(world[i]), texCoords[i], color};
    }

    DrawList list;
    Size designSize;
    Vec2 pixelScale{1, 1};
    Transform toClipSpace;
    std::vector<Rect> clips{Rect{}};
    /// True while the ground of a scene is being drawn, whose tiles are small but together fill the screen.
    bool onlyOpaqueSoFar = true;
    /// Lets small coloured rectangles share the draw calls of the atlas.
    Ref<Texture> white = make<Texture>(Image(1, 1, kWhite));
};

Renderer::Renderer() : m_frame(std::make_unique<Frame>()) {}
Renderer::~Renderer() = default;

void Renderer::render(Node& scene, Size designSize, Size frameSize) {
    Frame& frame = *m_frame;
    frame.designSize = designSize;
    frame.pixelScale = {frameSize.width / designSize.width, frameSize.height / designSize.height};
    frame.toClipSpace = {{2 / designSize.width, 0}, {0, 2 / designSize.height}, {-1, -1}};
    frame.clips.assign(1, {{}, designSize});
    frame.onlyOpaqueSoFar = true;

    // Pictures let go of here give their memory back as the device begins the frame, not a frame later.
    textureStore().beginFrame();
    device().beginFrame(designSize, frameSize);
    frame.list.begin(designSize);
    scene.visit(*this, {});
    frame.list.submit();
}

const FrameStatistics& Renderer::statistics() const {
    return device().statistics();
}

Image Renderer::capture() {
    return device().readPixels();
}

void Renderer::finish() {
    device().finish();
}

void Renderer::releaseGraphics() {
    textureStore().releaseAll();
    device().loseContext();
}

void Renderer::sceneReplaced() {
    textureStore().sceneReplaced();
}

void Renderer::mapEntered() {
    textureStore().mapEntered();
}

void Renderer::mapExited() {
    textureStore().mapExited();
}

void Renderer::drawImage(const DrawState& state, Texture& texture, const Region& region, const Rect& target,
                         const Paint& paint) {
    // A clear margin costs as much to fill as the picture does, and changes nothing. A picture about to be read again
    // is drawn whole, since its file may have changed.
    const bool surveyed = region.width > 0 && region.height > 0 && textureStore().knowsPixelsOf(texture);
    const Region shown = surveyed ? texture.survey().shownPart(region) : region;
    if (shown == region) return drawQuad(state, texture, region, cornersOf(target), paint);
    if (shown.width <= 0 || shown.height <= 0) return;
    const float across = target.size.width / region.width;
    const float up = target.size.height / region.height;
    // The region runs down from its top, the target up from its bottom.
    const Rect part{{target.left() + (shown.x - region.x) * across,
                     target.bottom() + (region.y + region.height - shown.y - shown.height) * up},
                    {shown.width * across, shown.height * up}};
    drawQuad(state, texture, shown, cornersOf(part), paint);
}

void Renderer::drawQuad(const DrawState& state, Texture& texture, const Region& region, const Corners& corners,
                        const Paint& paint) {
    Frame& frame = *m_frame;
    Corners world;
    Extent extent;
    for (int i = 0; i < 4; ++i) extent.add(world[i] = state.transform.apply(corners[i]));
    const Rect bounds = extent.rect();
    if (state.opacity <= 0 || paint.color.a == 0 || !frame.reaches(bounds)) return;

    const Placement placement = textureStore().place(texture);
    const Vec2 topLeft = placement.texCoordOf(region.x, region.y);
    const Vec2 bottomRight = placement.texCoordOf(region.x + region.width, region.y + region.height);

    const Color color = premultiply(paint.color, state.opacity, paint.additive);
    Material material{paint.grey ? Shading::Grey : Shading::Tinted, placement.handle};
    const bool large = frame.isLarge(bounds);
    if (large || frame.onlyOpaqueSoFar) {
        material.blended = color.a != 255 || !texture.survey().isOpaque(region);
        if (color == kWhite && !paint.grey && (large || !material.blended)) material.shading = Shading::Copy;
    }
    frame.addQuad(material, state, bounds, world,
                  {Vec2{topLeft.x, bottomRight.y}, bottomRight, {bottomRight.x, topLeft.y}, topLeft}, color);
}

void Renderer::drawNineSlice(const DrawState& state, Texture& texture, const Insets& borders, const Rect& target,
                             const Paint& paint) {
    if (target.size.width <= 0 || target.size.height <= 0 || !isVisible(state, target)) return;
    // Both run from the top left.
    const auto sourceX = cuts(borders.left, borders.right, texture.size().width);
    const auto sourceY = cuts(borders.top, borders.bottom, texture.size().height);
    const auto targetX = cuts(borders.left, borders.right, target.size.width);
    const auto targetY = cuts(borders.top, borders.bottom, target.size.height);
    const auto at = [&](int column, int row) {
        return Vec2{target.left() + targetX[column], target.top() - targetY[row]};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Region slice{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                               sourceY[row + 1] - sourceY[row]};
            drawQuad(state, texture, slice,
                     {at(column, row + 1), at(column + 1, row + 1), at(column + 1, row), at(column, row)}, paint);
        }
    }
}

void Renderer::drawTriangles(const DrawState& state, Texture& texture, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Paint& paint) {
    Frame& frame = *m_frame;
    indices = indices.first(indices.size() / 3 * 3);
    const Rect bounds = boundsOf(vertices, indices, state.transform);
    if (state.opacity <= 0 || !frame.reaches(bounds)) return;

    const Placement placement = textureStore().place(texture);
    const Size size = texture.size();
    const Transform toClipSpace = frame.toClipSpace * state.transform;
    const Material material{paint.grey ? Shading::Grey : Shading::Tinted, placement.handle};
    const auto place = [&](std::uint16_t index) {
        const Vertex& vertex = vertices[index];
        return Vertex{toClipSpace.apply(vertex.position),
                      placement.texCoordOf(vertex.texCoord.x * size.width, vertex.texCoord.y * size.height),
                      premultiply(multiply(vertex.color, paint.color), state.opacity, paint.additive)};
    };
    // Each triangle goes out as a quad whose last corner is its third again.
    Vertex* out = frame.add(material, state, bounds, indices.size() / 3);
    for (std::size_t first = 0; first < indices.size(); first += 3, out += 4) {
        for (int corner = 0; corner < 3; ++corner) out[corner] = place(indices[first + corner]);
        out[3] = out[2];
    }
}

void Renderer::fillRect(const DrawState& state, const Rect& target, Color color) {
    Frame& frame = *m_frame;
    const Rect bounds = state.transform.bounds(target);
    if (!frame.isLarge(bounds)) return drawImage(state, *frame.white, frame.white->whole(), target, {color});

    color = premultiply(color, state.opacity, false);
    if (color.a == 0 || !frame.reaches(bounds)) return;
    Corners world = cornersOf(target);
    for (Vec2& corner : world) corner = state.transform.apply(corner);
    frame.addQuad({.shading = Shading::Solid, .blended = color.a != 255}, state, bounds, world, {}, color);
}

void Renderer::drawMesh(const DrawState& state, Mesh& mesh) {
    Frame& frame = *m_frame;
    const Rect bounds = boundsOf(mesh.vertices, mesh.indices, state.transform);
    if (!frame.reaches(bounds)) return;
    const Material material{.texture = mesh.texture ? textureStore().placeRepeating(*mesh.texture) : 0,
                            .scissor = frame.scissorFor(bounds)};
    frame.list.addMesh(material, state.globalZ, bounds, mesh, frame.toClipSpace * state.transform);
}

void Renderer::drawCustom(const DrawState& state, std::function<void()> command) {
    m_frame->list.addCommand(state.globalZ, std::move(command));
}

const Rect& Renderer::visibleArea() const {
    return m_frame->clips.back();
}

Vec2 Renderer::pixelScale() const {
    return m_frame->pixelScale;
}

void Renderer::pushClip(const Rect& area) {
    m_frame->clips.push_back(area.intersection(visibleArea()));
}

void Renderer::popClip() {
    m_frame->clips.pop_back();
}

Renderer& renderer() {
    return immortal<Renderer>();
}

}  // namespace engine
