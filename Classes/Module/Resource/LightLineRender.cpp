/*
 * Builds and draws textured strips along a set of lines. The setters only store their values and
 * mark the mesh as dirty; draw() advances the time and, when needed, lays every strip again. For
 * that, addLine() cuts a line into steps, shake() displaces the joints between them, and
 * addOneStep() turns each pair of joints into a quad in m_vertices.
 */
#include "Module/Resource/LightLineRender.h"

#include "Module/Interface/IShader.h"
#include "Module/Resource/PerlinNoise.h"
#include "Public/Random.h"
#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

using engine::Vec2;

namespace {

constexpr std::size_t kFirstQuads = 512;
constexpr std::size_t kQuadGrowth = 128;
/// Bounds the work for a line between absurd positions.
constexpr float kMostSteps = 4096;
// With these bounds the amplitude is 1 and the offset 0, so the noise comes out between -1 and 1
// and the settings' amplitudes alone decide its size.
constexpr PerlinNoise kNoise(-1, 1, 1, 0);

/// From -1 to 1.
float RandomFloat() {
    // A draw of 0 gives -1 and a draw of 32767 gives 1.
    constexpr int kLargestDraw = 32767;
    return static_cast<float>(tools::RandomBelow(kLargestDraw + 1)) / kLargestDraw * 2 - 1;
}

// Lets a caller scale by a length or a count that may be zero: the value is then left as it is
// instead of turning into infinity or NaN.
float InverseOrOne(float value) {
    return value == 0 ? 1 : 1 / value;
}

}  // namespace

engine::Ref<LightLineRender> LightLineRender::create(const std::string& textureFile) {
    engine::Texture* texture = engine::textures().load(textureFile);
    // The program is only looked up here, under the key that Shader::Launch() loads it with.
    engine::Program* program = g_shader->GetGLProgram(IShader::kLightning);
    if (!texture || !program) return nullptr;
    return engine::make<LightLineRender>(texture, program);
}

LightLineRender::LightLineRender(engine::Texture* texture, engine::Program* program)
    : m_vertices(kFirstQuads, kQuadGrowth) {
    m_vertices.mesh().texture = texture;
    m_vertices.mesh().program = program;
}

void LightLineRender::setSettings(const Settings& settings) {
    m_settings = settings;
    // New settings restart the fade from its full time, even if they equal the old ones.
    m_fadeRemaining = settings.fadeSeconds;
    m_dirty = true;
}

void LightLineRender::setLines(std::vector<Line> lines) {
    m_lines = std::move(lines);
    m_dirty = true;
}

Vec2 LightLineRender::getCenter() const {
    Vec2 sum;
    for (const Line& line : m_lines) sum += line.start + line.end;
    return sum * InverseOrOne(static_cast<float>(2 * m_lines.size()));
}

void LightLineRender::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    const long long now = engine::wallClockMicros();
    // The first draw has no earlier time to compare with, so it counts as 0 seconds.
    const float seconds = static_cast<float>(now - m_lastDrawMicros.value_or(now)) / 1e6f;
    m_lastDrawMicros = now;
    m_elapsed += seconds;

    // Noise and texture position both depend on m_elapsed, so an animated strip has to be rebuilt
    // in each frame. Otherwise the mesh is kept until a setter marks it dirty.
    if (m_settings.animate || m_dirty) {
        m_vertices.clear();
        for (const Line& line : m_lines) addLine(line);
        m_dirty = false;
    }

    float alpha = state.opacity;
    if (m_settings.fadeSeconds > 0) {
        // While a fade is set, the share of time left takes the place of the node's opacity: 0.5
        // of 2 seconds left gives 0.25. It is read before the subtraction, so the first draw after
        // setSettings() has an alpha of 1.
        alpha = m_fadeRemaining / m_settings.fadeSeconds;
        m_fadeRemaining = std::max(0.f, m_fadeRemaining - seconds);
    }
    engine::Mesh& mesh = m_vertices.mesh();
    const auto fraction = [](float part) { return part / 255; };
    mesh.uniforms["u_color"] = {fraction(color().r), fraction(color().g), fraction(color().b), alpha};
    if (!mesh.indices.empty()) renderer.drawMesh(state, mesh);
}

void LightLineRender::addLine(const Line& line) {
    const float length = line.start.distanceTo(line.end);
    // An infinite or NaN length would spread into every vertex of the strip, so such a line is
    // left out.
    if (!std::isfinite(length)) return;
    // For a line of no length this is the zero vector, which makes the normal and the side zero
    // too.
    const Vec2 direction = (line.end - line.start) * InverseOrOne(length);
    // The direction turned by a quarter: (1, 0) becomes (0, -1).
    const Vec2 normal{direction.y, -direction.x};
    const Vec2 side = normal * (m_settings.width / 2);
    // At least two steps, because a strip needs both a First and a Last piece. With segments of
    // 10, a length of 20 gives 2 steps, while 95 gives ceil(9.5) = 10 steps of 9.5 each.
    const float steps =
        length <= 2 * m_settings.segmentLength ? 2 : std::min(std::ceil(length / m_settings.segmentLength), kMostSteps);
    const float step = length / steps;
    // One unit is one repeat of the texture. Subtracting the elapsed seconds moves the picture
    // towards the line's end by one repeat a second.
    const auto textureAt = [&](float walked) { return walked * InverseOrOne(m_settings.textureLength) - m_elapsed; };

    Joint previous{line.start, textureAt(0)};
    float walked = 0;
    // Lays all steps but the last, which follows the loop so that it ends exactly on line.end
    // without any shaking. Ten steps mean nine rounds here.
    for (int k = 0; k < static_cast<int>(steps) - 1; ++k) {
        const Vec2 offset = shake(line, normal, walked, length);
        walked += step;
        const Joint next{line.start + direction * walked + offset, textureAt(walked)};
        addOneStep(previous, next, side, k == 0 ? StepType::First : StepType::Middle);
        previous = next;
    }
    // For a round trip an end coordinate of 3.2 is raised to 4, so the last step takes up the
    // remainder of the repeat.
    const float lastU = m_settings.roundTip ? std::ceil(textureAt(length)) : textureAt(length);
    addOneStep(previous, {line.end, lastU}, side, StepType::Last);
}

Vec2 LightLineRender::shake(const Line& line, Vec2 normal, float walked, float length) const {
    // Random noise moves a joint along both axes, and uses neither the normal, the frequencies nor
    // the taper.
    if (m_settings.noise == Noise::Random) return Vec2{RandomFloat(), RandomFloat()} * m_settings.amplitudes[0];

    // Time and place share one input: a full walk along the line adds 1, and each second adds the
    // speed. Lines with different offsets read different stretches of the noise.
    const double input = m_elapsed * m_settings.speed + walked * InverseOrOne(length) + line.offset;
    double reach = 0;
    for (std::size_t octave = 0; octave < m_settings.amplitudes.size(); ++octave)
        reach += kNoise.generateNoise1D(input * m_settings.frequencies[octave]) * m_settings.amplitudes[octave];
    const float toNearerEnd = std::min(walked, length - walked);
    // The fourth power makes the shaking fade steeply: halfway into the taper distance only 1/16
    // of it is left. A distance of 0 never passes the test, so it is never a divisor.
    if (toNearerEnd < m_settings.taperDistance) reach *= std::pow(toNearerEnd / m_settings.taperDistance, 4);
    return normal * static_cast<float>(reach);
}

// Corners run from the near edge at `from` to `to` and back along the other edge. Edge 1 gets the
// texture coordinate 0 across the strip, edge -1 gets 1, and a point gets 0.5. With an edge of 0
// two corners coincide, and the quad narrows to a triangle.
void LightLineRender::addOneStep(Joint from, Joint to, Vec2 side, StepType type) {
    // `edge` is 1 or -1 for the two edges of the strip, and 0 where it runs into a point.
    const auto vertex = [&](Joint joint, float edge) {
        return engine::Vertex{joint.point + side * edge, {joint.u, (1 - edge) / 2}, m_settings.color};
    };
    const float fromEdge = type == StepType::First ? 0 : 1;
    const float toEdge = type == StepType::Last ? 0 : 1;
    const engine::Vertex corners[] = {vertex(from, fromEdge), vertex(to, toEdge), vertex(to, -toEdge),
                                      vertex(from, -fromEdge)};
    // Two triangles sharing the diagonal from corner 0 to corner 2. The numbers are local to this
    // quad; VertexVector::add() shifts them.
    constexpr std::uint16_t kIndices[] = {0, 1, 2, 0, 2, 3};
    m_vertices.add(corners, kIndices);
}
