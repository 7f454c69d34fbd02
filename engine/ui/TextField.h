#pragma once

#include "engine/ui/Caption.h"
#include "engine/ui/Widget.h"

namespace engine {

/// The edit box: one line of text to type in, without a background. A touch gives it the focus; Enter, Escape, a
/// touch elsewhere, and being hidden, disabled or removed take it away. A line longer than the box slides.
class TextField final : public Widget, private TextTarget {
public:
    explicit TextField(Size size = {}, const Lettering& lettering = {});

    const std::string& text() const { return m_text; }
    /// Within the limits, as if it had been typed.
    void setText(std::string_view text);
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(std::string placeholder);
    /// In characters; 0 for no limit. It holds for what is typed or set from now on.
    void setMaxLength(int characters) { m_maxLength = characters; }
    /// Takes digits only.
    void setNumeric(bool numeric) { m_numeric = numeric; }

    bool hasFocus() const { return m_touchesElsewhere != nullptr; }
    void setFocus(bool focus);

protected:
    TextField(const TextField& other);
    ~TextField() override;

    Ref<Node> copy() const override { return new TextField(*this); }
    bool isInteractive() const override { return true; }
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void onResized() override { refresh(); }
    void onExit() override { setFocus(false); }
    void update(float seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void pressKey(Key key) override;
    void onFocusLost() override;

    bool accepts(std::string_view character) const;
    bool showsPlaceholder() const { return m_text.empty() && m_composition.empty(); }
    /// In the label's space.
    Vec2 caretFoot() const;
    void refresh();

    Caption m_caption;
    std::string m_text;
    std::string m_placeholder;
    int m_maxLength = 0;
    bool m_numeric = false;

    std::size_t m_caret = 0;  ///< the byte it stands before
    std::string m_composition;
    float m_caretSeconds = 0;
    Ref<TouchListener> m_touchesElsewhere;
};

}  // namespace engine
