#include "engine/render/TextLayout.h"

#include <bit>

#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// From here on come the scripts that are written without spaces, and may break after any character.
constexpr char32_t kFirstIdeograph = 0x2E80;
/// Lets a text be given its own measured width as a box without rounding making it wrap.
constexpr float kWidthTolerance = 0.01f;

/// Reads the character at `offset` and moves past it; a byte that starts none is one replacement character.
char32_t readCharacter(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<std::uint8_t>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || offset + length - 1 > text.size()) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(offset, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeastOfLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    offset += length - 1;
    return code;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    return before == ' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// The index after the last character of the line that starts at `first`. Spaces may hang over the edge.
std::size_t endOfLine(const std::vector<TextLayout::Character>& characters, std::size_t first, float wrapWidth) {
    std::size_t lastBreak = first;
    float width = 0;
    for (std::size_t index = first; index < characters.size(); ++index) {
        const char32_t code = characters[index].code;
        if (code == '\n') return index + 1;
        width += characters[index].advance;
        if (index == first || code <= ' ') continue;
        if (mayBreakBetween(characters[index - 1].code, code)) lastBreak = index;
        if (wrapWidth > 0 && width > wrapWidth + kWidthTolerance) return lastBreak > first ? lastBreak : index;
    }
    return characters.size();
}

}  // namespace

void TextLayout::arrange(std::string_view text, Font& font, float size, float wrapWidth) {
    fontSize = size;
    lineHeight = font.lineHeight() * size;
    ascent = font.ascent() * size;

    characters.clear();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        char32_t code = readCharacter(text, offset);
        if (code == '\t') code = ' ';
        characters.push_back(
            {.code = code, .byteOffset = start, .advance = code < ' ' ? 0 : font.advance(code) * size});
    }
    characters.push_back({.byteOffset = text.size()});

    lineWidths.clear();
    for (std::size_t next = 0; next < characters.size();) {
        const std::size_t end = endOfLine(characters, next, wrapWidth);
        float pen = 0;
        float inked = 0;
        for (; next < end; ++next) {
            Character& character = characters[next];
            character.line = static_cast<int>(lineWidths.size());
            character.x = std::exchange(pen, pen + character.advance);
            if (character.code > ' ') inked = pen;
        }
        // Spaces at the end of a line count, as a caret can stand after them, except where the line was wrapped.
        const bool wrapped = end < characters.size() && characters[end - 1].code != '\n';
        lineWidths.push_back(wrapped || (wrapWidth > 0 && pen > wrapWidth) ? inked : pen);
    }
}

Size TextLayout::extent() const {
    if (lineWidths.empty()) return {};
    return {std::ranges::max(lineWidths), lineHeight * static_cast<float>(lineWidths.size())};
}

}  // namespace engine
