/*
 * Draws quads and meshes through OpenGL ES 2 and manages the textures and programs they use.
 * `beginFrame` resets the shared GL state and the statistics; each draw then has its program
 * built, and `apply` sets texture, blending, scissor and vertex pointers from the material.
 * Vertices and indices are read straight from memory, without buffer objects. Deleted textures
 * wait in a list until the next frame begins. The GL calls need a current context.
 */
#include "engine/render/Device.h"

#include <GLES2/gl2.h>

#include <chrono>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// `link` ties the attribute names to these slots in each program, so `beginFrame` can enable them
// once and `apply` can set the pointers without asking which program is in use.
enum Attribute : GLuint { kPosition, kTexCoord, kColor };

/// As many as 16-bit indices can tell apart. A quad shares two of its corners between its triangles, which spares the
/// driver a third of the vertices it would otherwise transform.
constexpr std::size_t kQuadsPerDraw = 0x10000 / 4;
// Both triangles share the diagonal from 0 to 2, so the four vertices must go around the quad. The
// second quad uses 4, 5, 6 and 4, 6, 7.
constexpr std::uint16_t kQuadCorners[] = {0, 1, 2, 0, 2, 3};

constexpr char kVertexShader[] = R"(
    attribute vec4 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_color;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() {
        gl_Position = a_position;
        v_texCoord = a_texCoord;
        v_color = a_color;
    })";

constexpr char kFragmentPrologue[] = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    varying vec4 v_color;
)";

/// In the order of `Shading`.
constexpr const char* kFragmentShaders[] = {
    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }",
    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }",
    "void main() { gl_FragColor = v_color; }",
    R"(void main() {
        vec4 color = texture2D(u_texture, v_texCoord) * v_color;
        gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.2126, 0.7152, 0.0722))), color.a);
    })",
};

/// Adds the real time of its scope to the time spent in the driver.
class DriverTime {
public:
    // The time is added on destruction, so early returns count too. Scopes must not nest, or the
    // inner time is counted twice.
    explicit DriverTime(FrameStatistics& statistics) : m_statistics(statistics) {}
    ~DriverTime() { m_statistics.driverSeconds += std::chrono::duration<double>(Clock::now() - m_start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    FrameStatistics& m_statistics;
    Clock::time_point m_start = Clock::now();
};

void logFirstLine(const std::string& name, GLuint object, decltype(&glGetShaderInfoLog) readLog) {
    // Starts out empty, so an object without a log gets the general message. A longer log is cut
    // to fit.
    char text[512] = "";
    readLog(object, sizeof text, nullptr, text);
    const std::string_view lines = text;
    logBadFile(name, lines.empty() ? "not a shader program" : lines.substr(0, lines.find('\n')));
}

// A shader that does not compile is attached all the same, so that deleting the program in `link`
// frees it as well.
bool attachShader(const std::string& name, GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) logFirstLine(name, shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on as long as the program
    return compiled;
}

void setWrap(GLint mode) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace

// Lays out the indices of the largest batch once: 16384 quads with 6 indices each, the last being
// 4 * 16383 + 3 = 65535, the highest 16-bit value. Smaller batches use the front of the list.
Device::Device() {
    m_quadIndices.reserve(kQuadsPerDraw * std::size(kQuadCorners));
    for (std::size_t quad = 0; quad < kQuadsPerDraw; ++quad) {
        for (const std::uint16_t corner : kQuadCorners) {
            m_quadIndices.push_back(static_cast<std::uint16_t>(4 * quad + corner));
        }
    }
    for (std::size_t index = 0; index < m_builtIn.size(); ++index) {
        m_builtIn[index] =
            make<Program>("built-in shader", kVertexShader, std::string(kFragmentPrologue) + kFragmentShaders[index]);
    }
}

unsigned Device::createTexture(int width, int height) {
    return makeTexture(width, height, nullptr);
}

unsigned Device::createTexture(const Image& image) {
    // An empty image has no first pixel to point at.
    return makeTexture(image.width(), image.height(), image.empty() ? nullptr : &image.at(0, 0));
}

unsigned Device::makeTexture(int width, int height, const Color* pixels) {
    const DriverTime time(m_statistics);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, and without them the texture would count as incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    setWrap(GL_CLAMP_TO_EDGE);
    // Null pixels reserve the storage but leave its contents undefined. Otherwise `Color` must be
    // four bytes in the order red, green, blue, alpha.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    m_textureBytes[texture] = HeldBytes(Holding::Pictures, sizeof(Color) * width * height);
    return texture;
}

// The corner is cut to whole texels. The image must fit inside the texture from there, or GL
// refuses the whole upload.
void Device::upload(unsigned texture, Vec2 corner, const Image& image) {
    if (image.empty()) return;
    const DriverTime time(m_statistics);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(corner.x), static_cast<GLint>(corner.y), image.width(),
                    image.height(), GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
}

// Plain OpenGL ES 2 repeats only textures whose sides are powers of two; others would sample as
// black.
void Device::makeRepeating(unsigned texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    setWrap(GL_REPEAT);
}

// The name stays valid until the next `beginFrame`, so draws later in this frame may still use the
// texture.
void Device::deleteTexture(unsigned texture) {
    m_retiredTextures.push_back(texture);
}

void Device::deleteRetiredTextures() {
    // Spares most frames the wait in `glFinish`, which stalls until the driver has drawn
    // everything.
    if (m_retiredTextures.empty()) return;
    // The software driver never gives back the memory of a texture deleted while drawing that reads it is under way.
    glFinish();
    glDeleteTextures(static_cast<GLsizei>(m_retiredTextures.size()), m_retiredTextures.data());
    for (const unsigned texture : m_retiredTextures) m_textureBytes.erase(texture);
    m_retiredTextures.clear();
}

void Device::loseContext() {
    // Deleting them later could hit textures to which a new context has given the same names.
    m_retiredTextures.clear();  // they have gone with it
    m_textureBytes.clear();
    ++m_context;
}

unsigned Device::link(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
    const DriverTime time(m_statistics);
    const GLuint program = glCreateProgram();
    GLint linked = GL_FALSE;
    // Stops at the first shader that fails, so one fault gives one message and the result is 0.
    if (attachShader(name, program, GL_VERTEX_SHADER, vertexSource) &&
        attachShader(name, program, GL_FRAGMENT_SHADER, fragmentSource)) {
        // A binding takes effect at the next link, so these come before `glLinkProgram`.
        glBindAttribLocation(program, kPosition, "a_position");
        glBindAttribLocation(program, kTexCoord, "a_texCoord");
        glBindAttribLocation(program, kColor, "a_color");
        glLinkProgram(program);
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) logFirstLine(name, program, glGetProgramInfoLog);
    }
    if (linked) return program;
    glDeleteProgram(program);
    return 0;
}

void Device::deleteProgram(unsigned program) {
    glDeleteProgram(program);
}

void Device::beginFrame(Size designSize, Size frameSize) {
    m_designSize = designSize;
    m_frameSize = frameSize;
    // Uploads and links between two calls of `beginFrame` count towards the frame that the first
    // one started.
    m_statistics = {};
    const DriverTime time(m_statistics);
    deleteRetiredTextures();
    glViewport(0, 0, static_cast<GLsizei>(frameSize.width), static_cast<GLsizei>(frameSize.height));
    // Clearing obeys the scissor, so one left from the last frame would keep part of the old
    // picture.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Expects colors already multiplied by their alpha: half-opaque white is 0.5 in all four
    // channels and gives 0.5 over black.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLuint attribute : {kPosition, kTexCoord, kColor}) glEnableVertexAttribArray(attribute);
}

void Device::draw(const Material& material, std::span<const Vertex> vertices) {
    Program& program = *m_builtIn[static_cast<std::size_t>(material.shading)];
    if (!program.build()) return;
    const DriverTime time(m_statistics);
    glUseProgram(program.m_handle);
    // Draws in batches, as 20000 quads need two: 16384 and 3616. Vertices beyond the last full
    // four are ignored.
    for (std::size_t first = 0; first < vertices.size() / 4; first += kQuadsPerDraw) {
        const std::size_t quads = std::min(kQuadsPerDraw, vertices.size() / 4 - first);
        // The indices start at 0 in each batch, so the vertex pointers move on instead.
        apply(material, &vertices[4 * first]);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * std::size(kQuadCorners)), GL_UNSIGNED_SHORT,
                       m_quadIndices.data());
        ++m_statistics.drawCalls;
        m_statistics.triangles += static_cast<int>(2 * quads);
    }
}

void Device::draw(const Material& material, const Mesh& mesh, const Transform& toClipSpace) {
    if (!mesh.program || !mesh.program->build()) return;
    const DriverTime time(m_statistics);
    const GLuint program = mesh.program->m_handle;
    glUseProgram(program);
    const auto& [x, y, origin] = toClipSpace;
    // Column by column, as GL reads it: the x axis, the y axis, an unchanged depth, then the
    // origin.
    const GLfloat matrix[] = {x.x, x.y, 0, 0, y.x, y.y, 0, 0, 0, 0, 1, 0, origin.x, origin.y, 0, 1};
    glUniformMatrix4fv(glGetUniformLocation(program, "u_transform"), 1, GL_FALSE, matrix);
    for (const auto& [name, value] : mesh.uniforms) {
        // A name that the program does not use has location -1, which GL ignores.
        glUniform4fv(glGetUniformLocation(program, name.c_str()), 1, value.data());
    }
    apply(material, mesh.vertices.data());
    // Adds the color to what is there and leaves the alpha of the target as it was.
    if (mesh.additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_SHORT, mesh.indices.data());
    // `apply` does not set the blend function, so later draws count on finding this one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ++m_statistics.drawCalls;
    m_statistics.triangles += static_cast<int>(mesh.indices.size() / 3);
}

Image Device::readPixels() {
    Image image(static_cast<int>(m_frameSize.width), static_cast<int>(m_frameSize.height));
    if (image.empty()) return image;
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
    // GL gives the bottom row first, so rows are swapped from the outside in: of five, 0 with 4
    // and 1 with 3, while 2 stays.
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width(), &image.at(0, bottom));
    }
    return image;
}

void Device::finish() {
    glFinish();
}

void Device::apply(const Material& material, const Vertex* vertices) {
    glBindTexture(GL_TEXTURE_2D, material.texture);
    setEnabled(GL_BLEND, material.blended);
    applyScissor(material.scissor);
    // Two floats fill a vec4 with depth 0 and w 1, so quads must already be in clip space. Color
    // bytes are normalized: 255 arrives as 1.0.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->position);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->texCoord);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices->color);
}

void Device::applyScissor(const Rect& area) {
    // A width of zero means no clipping, not an empty area.
    setEnabled(GL_SCISSOR_TEST, area.size.width > 0);
    if (area.size.width <= 0) return;
    // Edges are rounded, not sizes, so that neighbors meet. At a scale of 1.25, an area from 10 to
    // 13 covers the pixels from 13 to 16, and the next one starts at 16; a rounded width of 4
    // would overlap it.
    const auto column = [&](float x) {
        return static_cast<GLint>(std::lround(x * m_frameSize.width / m_designSize.width));
    };
    const auto row = [&](float y) {
        return static_cast<GLint>(std::lround(y * m_frameSize.height / m_designSize.height));
    };
    // GL counts rows from the bottom, and so does the design space, where the top has the larger
    // y.
    glScissor(column(area.left()), row(area.bottom()), column(area.right()) - column(area.left()),
              row(area.top()) - row(area.bottom()));
}

Device& device() {
    return immortal<Device>();
}

}  // namespace engine
