#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a share of a picture. Anchored at its centre; starts radial and at 0 percent.
class ProgressTimer : public Node {
public:
    enum class Kind {
        Radial,  ///< a sector around the midpoint, clockwise from twelve o'clock
        Bar,     ///< a rectangle that grows out of the midpoint
    };

    explicit ProgressTimer(Texture* texture = nullptr);
    /// Null when the picture is missing or broken.
    static Ref<ProgressTimer> load(const std::string& file);
    /// A bar that fills from left to right.
    static Ref<ProgressTimer> loadBar(const std::string& file);

    Texture* texture() const { return m_texture; }
    /// The node takes the size of the picture.
    void setTexture(Texture* texture);
    /// False, and nothing changes, when the picture is missing or broken.
    bool setPicture(const std::string& file);

    /// Kept within 0 to 100.
    float percent() const { return m_percent; }
    void setPercent(float percent);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    /// From (0, 0) at the bottom left to (1, 1) at the top right; the centre at first.
    void setMidpoint(Vec2 midpoint);
    /// How much of a bar's width and height follows the percentage: (1, 0) keeps the full height. (1, 1) at first.
    void setChangeRate(Vec2 rate) { m_changeRate = rate; }

protected:
    Ref<Node> copy() const override;
    void onEnter() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawBar(Renderer& renderer, const DrawState& state);
    void drawSector(Renderer& renderer, const DrawState& state);

    Ref<Texture> m_texture;
    Kind m_kind = Kind::Radial;
    float m_percent = 0;
    Vec2 m_midpoint = kCentre;
    Vec2 m_changeRate{1, 1};
};

/// These do nothing to a node that is no `ProgressTimer`.
namespace action {
Ref<Action> progressFromTo(float seconds, float from, float to);
}  // namespace action

}  // namespace engine
