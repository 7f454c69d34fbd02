#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

struct FT_FaceRec_;

namespace engine {

inline constexpr char kDefaultFont[] = "my_title_font.ttf";
/// Supplies the characters that another font lacks.
inline constexpr char kFallbackFont[] = "fallback_font.ttf";

/// The white picture of a character, made for the pixels of the window.
struct Glyph {
    /// Null for a character that leaves no ink.
    Ref<Texture> texture;
    /// From the pen to the picture's bottom left corner, in pixels.
    Vec2 offset;
};

/// A font file. Its measures are shares of the font size and do not depend on the window. Main thread only.
class Font {
public:
    /// The default font stands in for a missing or broken file, which gets one line in the log. Without that either,
    /// text takes room but shows nothing. Fonts are never freed.
    static Font& named(const std::string& file);
    ~Font();

    float ascent() const { return m_ascent; }
    float lineHeight() const { return m_lineHeight; }
    float advance(char32_t code) { return characterFor(code).advance; }
    /// `pixelSize` is the font size across and up. With an `outline` in pixels, the character grown by that much.
    Glyph glyph(char32_t code, Vec2 pixelSize, float outline);

private:
    struct Character {
        FT_FaceRec_* face = nullptr;
        unsigned index = 0;
        float advance = 0.5f;
    };
    /// Lengths are in 64ths of a pixel.
    struct GlyphKey {
        char32_t code = 0;
        long width = 0;
        long height = 0;
        long outline = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the defaulted comparison for a literal 0
        auto operator<=>(const GlyphKey&) const = default;
    };

    static Font* open(const std::string& file);
    bool read(const std::string& file);
    const Character& characterFor(char32_t code);
    Glyph rasterise(const GlyphKey& key);

    std::string m_bytes;
    FT_FaceRec_* m_face = nullptr;
    float m_ascent = 0.9f;
    float m_lineHeight = 1.2f;
    std::unordered_map<char32_t, Character> m_characters;
    std::map<GlyphKey, Glyph> m_glyphs;
    float m_glyphPixels = 0;
};

}  // namespace engine
