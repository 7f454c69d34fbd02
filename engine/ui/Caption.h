#pragma once

#include <string>

#include "engine/scene/Label.h"

namespace engine {

/// How a widget's words look.
struct Lettering {
    std::string font = kDefaultFont;
    float fontSize = 28;
    Color color = kWhite;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Centre;
    bool wraps = false;
};

/// The words that a widget draws: a label of its own, outside the tree, that shrinks to fit its box.
class Caption {
public:
    explicit Caption(const Lettering& lettering = {});
    Caption(const Caption& other) : m_lettering(other.m_lettering), m_label(cloneOf(*other.m_label)) {}
    Caption& operator=(const Caption&) = delete;

    const Lettering& lettering() const { return m_lettering; }
    void setLettering(const Lettering& lettering);
    /// Anchored at its bottom left, in the widget's space.
    Label* operator->() const { return m_label; }

    void draw(Renderer& renderer, const DrawState& state, Color tint) const;

private:
    Lettering m_lettering;
    Ref<Label> m_label;
};

/// One colour seen through another.
constexpr Color tinted(Color color, Color tint) {
    const auto mix = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {mix(color.r, tint.r), mix(color.g, tint.g), mix(color.b, tint.b), mix(color.a, tint.a)};
}

}  // namespace engine
