#pragma once

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

/// A UTF-8 text in the node's colour. Anchored at its centre. The node is as large as its box, and where the box
/// leaves a side open, as its text.
class Label : public Node {
public:
    /// An empty, missing or broken font file stands for the default font.
    explicit Label(std::string text = {}, float fontSize = 24, std::string fontFile = kDefaultFont);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const std::string& fontFile() const { return m_fontFile; }
    void setFontFile(std::string file);
    float fontSize() const { return m_fontSize; }
    void setFontSize(float size);
    /// A line around every character; it does not count towards the size. Width 0 for none.
    void setOutline(Color color, float width);

    /// The room for the text; a side of 0 is open.
    Size box() const { return m_box; }
    void setBox(Size box);
    /// Whether lines break at the width of the box. On at first.
    void setWrapping(bool wraps);
    /// Whether a text too large for the box is set smaller until it fits. Off at first.
    void setShrinksToFit(bool shrinks);
    /// Of each line, and of all lines together, in the node's rectangle. Left and top at first.
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);

    /// Of the text alone, as it is set.
    Size textSize() const { return m_layout.extent(); }
    int lineCount() const { return static_cast<int>(m_layout.lineWidths.size()); }
    float lineHeight() const { return m_layout.lineHeight; }
    /// The foot of a caret that stands before the given byte of the text, in the node's own space.
    Vec2 caretPosition(std::size_t byteOffset) const;
    /// The byte before which the caret nearest to a point in the node's own space stands.
    std::size_t caretAt(Vec2 local) const;

protected:
    Ref<Node> copy() const override;
    void onResized() override { m_placedScale = {}; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct PlacedGlyph {
        Glyph glyph;
        Vec2 pen;
    };

    template <class T>
    void change(T& setting, T value);
    void arrange();
    Vec2 footOf(const TextLayout::Character& character) const;
    void placeGlyphs(Vec2 pixelScale);
    void drawGlyphs(Renderer& renderer, const DrawState& state, const std::vector<PlacedGlyph>& glyphs, Color color);

    std::string m_text;
    std::string m_fontFile;
    float m_fontSize;
    Color m_outlineColor = kBlack;
    float m_outlineWidth = 0;
    Size m_box;
    bool m_wraps = true;
    bool m_shrinks = false;
    HAlign m_horizontal = HAlign::Left;
    VAlign m_vertical = VAlign::Top;

    Font* m_font = nullptr;
    TextLayout m_layout;
    std::vector<PlacedGlyph> m_outlines;
    std::vector<PlacedGlyph> m_fills;
    /// The pixel scale that the glyphs were chosen for; zero when they must be chosen anew.
    Vec2 m_placedScale;
};

}  // namespace engine
