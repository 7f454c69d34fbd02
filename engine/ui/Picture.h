#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

/// How a picture meets the box of its widget.
enum class Fit {
    Stretch,  ///< it fills the box
    Contain,  ///< as large as fits, in its own proportions, centred
    Natural,  ///< the box takes the size of the picture
};

struct Framing {
    Fit fit = Fit::Stretch;
    /// The borders that keep their size when the picture is stretched.
    Insets slice = {};
};

/// A picture as widgets draw it: whole, or as nine slices whose corners keep their size.
class Picture {
public:
    /// An empty path clears the picture. One that cannot be loaded leaves it as it was, and gives false.
    bool load(const std::string& path);
    const std::string& path() const { return m_path; }
    bool isEmpty() const { return m_texture == nullptr; }
    Size naturalSize() const;
    /// For a widget about to be drawn: see `Texture::decodeSoon`.
    void decodeSoon();

    void draw(Renderer& renderer, const DrawState& state, Size box, const Framing& framing, const Paint& paint) const;
    /// Draws the left `share` of a picture that is stretched over the box.
    void drawLeftPart(Renderer& renderer, const DrawState& state, Size box, float share, const Paint& paint) const;

private:
    std::string m_path;
    Ref<Texture> m_texture;
};

}  // namespace engine
