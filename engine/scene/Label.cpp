/*
 * Lays a text out in lines and draws it glyph by glyph. Setters that affect the layout go through
 * change to arrange, which breaks the lines, shrinks the font if asked and sizes the node. Glyphs
 * are chosen later, in draw, and kept while m_placedScale matches the renderer's pixel scale; the
 * other methods set it to zero to ask for new ones. Glyphs and carets both take their places from
 * footOf, so they agree.
 */
#include "engine/scene/Label.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kSmallestFontSize = 8;

/// The share of the spare room that lies before the text.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

bool fits(Size text, Size box) {
    return (box.width <= 0 || text.width <= box.width) && (box.height <= 0 || text.height <= box.height);
}

}  // namespace

// Members are set in the order of their declaration, so m_fontFile is filled before m_font is
// looked up by it.
Label::Label(std::string text, float fontSize, std::string fontFile)
    : m_text(std::move(text)), m_fontFile(std::move(fontFile)), m_fontSize(fontSize), m_font(&Font::named(m_fontFile)) {
    setAnchor(kCentre);
    arrange();
}

template <class T>
void Label::change(T& setting, T value) {
    if (setting == value) return;
    setting = std::move(value);
    arrange();
}

void Label::setText(std::string text) {
    change(m_text, std::move(text));
}

void Label::setFontFile(std::string file) {
    m_fontFile = std::move(file);
    // Fonts are compared, not names: a new name that leads to the same font causes no new layout.
    change(m_font, &Font::named(m_fontFile));
}

void Label::setFontSize(float size) {
    change(m_fontSize, size);
}

void Label::setOutline(Color color, float width) {
    m_outlineColor = color;
    change(m_outlineWidth, width);
}

void Label::setBox(Size box) {
    change(m_box, box);
}

void Label::setWrapping(bool wraps) {
    change(m_wraps, wraps);
}

void Label::setShrinksToFit(bool shrinks) {
    change(m_shrinks, shrinks);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
    // Alignment moves the glyphs but changes neither the line breaks nor the size.
    m_placedScale = {};
}

Vec2 Label::caretPosition(std::size_t byteOffset) const {
    const auto& characters = m_layout.characters;
    // Needs the characters in byte order. An offset inside a multi-byte character finds the next
    // one, and an offset past the end takes the last.
    const auto after = std::ranges::lower_bound(characters, byteOffset, {}, &TextLayout::Character::byteOffset);
    return footOf(after == characters.end() ? characters.back() : *after);
}

std::size_t Label::caretAt(Vec2 local) const {
    const auto distance = [&](const TextLayout::Character& character) {
        const Vec2 offset = footOf(character) + Vec2{0, lineHeight() / 2} - local;
        return std::pair{std::abs(offset.y), std::abs(offset.x)};  // the nearest line first
    };
    return std::ranges::min(m_layout.characters, {}, distance).byteOffset;
}

Ref<Node> Label::copy() const {
    return make<Label>(*this);
}

void Label::arrange() {
    const float wrapWidth = m_wraps ? m_box.width : 0;
    m_layout.arrange(m_text, *m_font, m_fontSize, wrapWidth);
    // Rounding down makes each step smaller: 24 becomes 23, then 22. The loop gives up at 8 or
    // below even if the text is still too large, and m_fontSize keeps the size asked for.
    while (m_shrinks && !fits(textSize(), m_box) && m_layout.fontSize > kSmallestFontSize) {
        constexpr float kShrinkStep = 0.96f;
        m_layout.arrange(m_text, *m_font, std::floor(m_layout.fontSize * kShrinkStep), wrapWidth);
    }
    const Size text = textSize();
    // Needed besides onResized, which setSize calls only for a new size: another text may be just
    // as large.
    m_placedScale = {};
    setSize({m_box.width > 0 ? m_box.width : text.width, m_box.height > 0 ? m_box.height : text.height});
}

Vec2 Label::footOf(const TextLayout::Character& character) const {
    const float left = (size().width - m_layout.lineWidths[character.line]) * shareBefore(m_horizontal);
    const float spareHeight = size().height - lineHeight() * static_cast<float>(lineCount());
    const float top = size().height - spareHeight * shareBefore(m_vertical);
    return {left + character.x, top - lineHeight() * static_cast<float>(character.line + 1)};
}

void Label::placeGlyphs(Vec2 pixelScale) {
    m_placedScale = pixelScale;
    m_outlines.clear();
    m_fills.clear();
    for (const TextLayout::Character& character : m_layout.characters) {
        if (character.code <= ' ') continue;
        // Raises the foot to the baseline, which lies one ascent below the top of the line.
        const Vec2 pen = footOf(character) + Vec2{0, lineHeight() - m_layout.ascent};
        const auto place = [&](std::vector<PlacedGlyph>& glyphs, float outline) {
            Glyph glyph = m_font->glyph(character.code, pixelScale * m_layout.fontSize, outline * pixelScale.y);
            if (!glyph.texture) return;
            glyphs.push_back({std::move(glyph), {std::round(pen.x * pixelScale.x), std::round(pen.y * pixelScale.y)}});
        };
        if (m_outlineWidth > 0) place(m_outlines, m_outlineWidth);
        place(m_fills, 0);
    }
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    // The text may hang over its box on any side.
    const float margin = m_layout.fontSize + m_outlineWidth;
    const Size text = textSize();
    // The whole excess counts on both sides, because the alignment decides where it comes out: a
    // text 300 wide in a box of 200 reaches 100 plus the margin each way.
    const Vec2 overhang{std::max(0.f, text.width - size().width) + margin,
                        std::max(0.f, text.height - size().height) + margin};
    const Rect reach{-overhang, {size().width + 2 * overhang.x, size().height + 2 * overhang.y}};
    if (m_text.empty() || !renderer.isVisible(state, reach)) return;

    const Vec2 scale = renderer.pixelScale();
    if (scale != m_placedScale) placeGlyphs(scale);

    // Glyphs are placed in whole pixels, and stay sharp when the label starts on a whole pixel too.
    DrawState inPixels = state;
    // Glyph places are in pixels, so the transform first divides by the scale: at scale 2, pixel
    // 30 is 15 units.
    inPixels.transform = state.transform * Transform{{1 / scale.x, 0}, {0, 1 / scale.y}, {}};
    Vec2& origin = inPixels.transform.origin;
    origin = {std::round(origin.x * scale.x) / scale.x, std::round(origin.y * scale.y) / scale.y};
    // All outlines come before the fills, so that none covers a neighbouring character.
    drawGlyphs(renderer, inPixels, m_outlines, m_outlineColor);
    drawGlyphs(renderer, inPixels, m_fills, color());
}

void Label::drawGlyphs(Renderer& renderer, const DrawState& state, const std::vector<PlacedGlyph>& glyphs,
                       Color color) {
    for (const auto& [glyph, pen] : glyphs) {
        Texture& texture = *glyph.texture;
        renderer.drawImage(state, texture, texture.whole(), {pen + glyph.offset, texture.size()}, {color});
    }
}

}  // namespace engine
