#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Font;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// Where the characters of a text stand, in design units. Bytes that are not UTF-8 show as replacement characters.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        std::size_t byteOffset = 0;
        int line = 0;
        /// From the start of its line.
        float x = 0;
        float advance = 0;
    };

    /// Breaks lines at line feeds and, unless `wrapWidth` is 0, between words; inside one only if it fills a line.
    void arrange(std::string_view text, Font& font, float size, float wrapWidth);
    Size extent() const;

    /// Ends with one of code 0 that stands for the place after the text.
    std::vector<Character> characters;
    /// An empty text has one line.
    std::vector<float> lineWidths;
    float fontSize = 0;
    float lineHeight = 0;
    /// From the top of a line down to its baseline.
    float ascent = 0;
};

}  // namespace engine
