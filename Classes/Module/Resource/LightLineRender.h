#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Module/Resource/VertexVector.h"
#include "engine/scene/Node.h"

/// A lightning: textured strips along lines, whose paths shake.
class LightLineRender final : public engine::Layer {
public:
    struct Line {
        engine::Vec2 start = {};
        engine::Vec2 end = {};
        float offset = 0;  ///< added to the input of the noise
    };

    enum class Noise { Random = 1, Smooth = 2 };

    struct Settings {
        bool roundTip = false;  ///< a strip ends on a whole repeat of the texture
        bool animate = false;   ///< the strips are laid anew in every frame
        float width = 1;
        float segmentLength = 2;
        float textureLength = 2;
        std::array<float, 2> amplitudes = {2, 2};
        std::array<float, 2> frequencies = {2, 100};
        float speed = 1;
        float fadeSeconds = -1;   ///< no fade unless positive
        float taperDistance = 0;  ///< the shaking dies down this near to the ends
        engine::Color color = {};
        Noise noise = Noise::Smooth;
    };

    /// Null without the texture or the shader program.
    static engine::Ref<LightLineRender> create(const std::string& textureFile);
    LightLineRender(engine::Texture* texture, engine::Program* program);

    void setSettings(const Settings& settings);
    void setLines(std::vector<Line> lines);
    /// The mean of the ends of all lines.
    engine::Vec2 getCenter() const;
    /// As last drawn.
    const engine::Mesh& mesh() const { return m_vertices.mesh(); }

private:
    enum class StepType { First, Last, Middle };

    /// A place on a strip, with its texture coordinate along it.
    struct Joint {
        engine::Vec2 point;
        float u = 0;
    };

    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;
    void addLine(const Line& line);
    engine::Vec2 shake(const Line& line, engine::Vec2 normal, float walked, float length) const;
    void addOneStep(Joint from, Joint to, engine::Vec2 side, StepType type);

    Settings m_settings;
    std::vector<Line> m_lines;
    VertexVector m_vertices;
    bool m_dirty = true;
    float m_elapsed = 0;
    float m_fadeRemaining = -1;
    std::optional<long long> m_lastDrawMicros;
};
