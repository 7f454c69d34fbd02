#pragma once

#include <array>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/HeldBytes.h"

#include "engine/render/Renderer.h"

namespace engine {

/// The built-in fragment shaders. Without a graphics card every operation in one costs time for each pixel.
enum class Shading {
    Tinted,  ///< texture times vertex colour, which serves for nearly everything
    Copy,    ///< the texture alone
    Solid,   ///< the vertex colour alone
    Grey,
};

/// All that one draw call has in common.
struct Material {
    Shading shading = Shading::Tinted;
    unsigned texture = 0;
    bool blended = true;
    /// In design units; without area when nothing is cut off.
    Rect scissor = {};

    bool operator==(const Material&) const = default;
};

/// The only code that speaks OpenGL. Private to the renderer.
class Device {
public:
    Device();

    /// Changes when the context has gone, and with it every handle.
    int context() const { return m_context; }
    void loseContext();

    /// With room for pixels that are uploaded later; what it holds until then is not defined.
    unsigned createTexture(int width, int height);
    /// Holding the image from the start, so that the driver does not prepare room that is filled at once.
    unsigned createTexture(const Image& image);
    void upload(unsigned texture, Vec2 corner, const Image& image);
    void makeRepeating(unsigned texture);
    /// The texture goes at the start of the next frame, once the frames before have been drawn.
    void deleteTexture(unsigned texture);

    /// 0, after one line in the log, when the sources are no program.
    unsigned link(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    void deleteProgram(unsigned program);

    /// Clears the frame and the statistics.
    void beginFrame(Size designSize, Size frameSize);
    /// Four vertices for each quad, in order around it, in clip space and with premultiplied colours.
    void draw(const Material& material, std::span<const Vertex> vertices);
    /// Of the material, the texture and the scissor count.
    void draw(const Material& material, const Mesh& mesh, const Transform& toClipSpace);
    Image readPixels();
    void finish();

    const FrameStatistics& statistics() const { return m_statistics; }

private:
    unsigned makeTexture(int width, int height, const Color* pixels);
    void apply(const Material& material, const Vertex* vertices);
    void applyScissor(const Rect& area);
    void deleteRetiredTextures();

    std::array<Ref<Program>, 4> m_builtIn;
    /// Two triangles for each quad, for as many quads as 16-bit indices reach.
    std::vector<std::uint16_t> m_quadIndices;
    int m_context = 0;
    /// Deleted, but perhaps still read by drawing that the driver has not finished.
    std::vector<unsigned> m_retiredTextures;
    /// What the driver keeps of each texture.
    std::unordered_map<unsigned, HeldBytes> m_textureBytes;
    Size m_designSize;
    Size m_frameSize;
    FrameStatistics m_statistics;
};

Device& device();

}  // namespace engine
