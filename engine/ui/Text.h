#pragma once

#include "engine/ui/Caption.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget of words. The size it is given is its box, and words that are too large for the box shrink until they
/// fit. A side given as 0 follows the words: `setSize({400, 0})` with wrapping makes a paragraph of open height.
class Text : public Widget {
public:
    explicit Text(std::string text = {}, const Lettering& lettering = {});

    const std::string& text() const { return m_caption->text(); }
    void setText(std::string text);

    const Lettering& lettering() const { return m_caption.lettering(); }
    void setLettering(const Lettering& lettering);
    /// The node's own colour is a tint on top of this one.
    void setTextColor(Color color);
    void setWrapping(bool wraps);

    /// Of the words alone, as they are drawn.
    Size textSize() const { return m_caption->textSize(); }

protected:
    Ref<Node> copy() const override { return new Text(*this); }
    void onResized() override;
    void draw(Renderer& renderer, const DrawState& state) override { m_caption.draw(renderer, state, color()); }

private:
    void followWords();

    Caption m_caption;
    bool m_followingWords = false;
};

}  // namespace engine
