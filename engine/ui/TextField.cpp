#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// In front of all that the game installs, so that no swallowed touch is missed.
constexpr int kFocusListenerPriority = -1000;
constexpr float kCaretWidth = 3;
constexpr float kCaretPeriod = 1;
constexpr float kPlaceholderOpacity = 0.5f;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t nextCharacter(std::string_view text, std::size_t at) {
    if (at < text.size()) ++at;
    while (at < text.size() && continuesCharacter(text[at])) ++at;
    return at;
}

std::size_t previousCharacter(std::string_view text, std::size_t at) {
    if (at > 0) --at;
    while (at > 0 && continuesCharacter(text[at])) --at;
    return at;
}

}  // namespace

TextField::TextField(Size size, const Lettering& lettering) : m_caption(lettering) {
    m_caption->setWrapping(false);
    setSize(size);
}

TextField::TextField(const TextField& other)
    : Widget(other),
      TextTarget(),
      m_caption(other.m_caption),
      m_text(other.m_text),
      m_placeholder(other.m_placeholder),
      m_maxLength(other.m_maxLength),
      m_numeric(other.m_numeric) {
    refresh();
}

TextField::~TextField() {
    setFocus(false);
}

void TextField::setText(std::string_view text) {
    const std::string kept(text);  // it may be a view of our own
    m_text.clear();
    m_caret = 0;
    insertText(kept);
}

void TextField::setPlaceholder(std::string placeholder) {
    m_placeholder = std::move(placeholder);
    refresh();
}

void TextField::setFocus(bool focus) {
    if (focus == hasFocus()) return;
    if (!focus) return input().setTextTarget(nullptr);

    input().setTextTarget(this, worldBounds());
    m_touchesElsewhere = make<TouchListener>();
    m_touchesElsewhere->hitTest = [this](Vec2 location) { return !containsWorldPoint(location); };
    m_touchesElsewhere->onTouch = [this](TouchPhase, const Touch&) { setFocus(false); };
    input().addListener(m_touchesElsewhere, kFocusListenerPriority);
    setUpdating(true);
    refresh();
}

void TextField::onFocusLost() {
    input().removeListener(std::exchange(m_touchesElsewhere, nullptr));
    setUpdating(false);
    setComposition({});
}

void TextField::onTouch(TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Ended) return;
    if (!showsPlaceholder() && m_composition.empty()) {
        m_caret = m_caption->caretAt(toLocal(touch.location) - m_caption->position());
    }
    setFocus(true);
    refresh();
}

void TextField::update(float seconds) {
    m_caretSeconds = std::fmod(m_caretSeconds + seconds, kCaretPeriod);
    if (!isShown() || !isEnabled()) setFocus(false);
}

bool TextField::accepts(std::string_view character) const {
    const auto first = static_cast<unsigned char>(character.front());
    if (std::iscntrl(first) || continuesCharacter(character.front())) return false;
    if (m_numeric && !std::isdigit(first)) return false;
    const auto length = std::ssize(m_text) - std::ranges::count_if(m_text, continuesCharacter);
    return m_maxLength <= 0 || length < m_maxLength;
}

void TextField::insertText(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at = nextCharacter(text, at)) {
        const std::string_view character = text.substr(at, nextCharacter(text, at) - at);
        if (!accepts(character)) continue;
        m_text.insert(m_caret, character);
        m_caret += character.size();
    }
    setComposition({});
}

void TextField::setComposition(std::string_view text) {
    m_composition = text;
    refresh();
}

void TextField::pressKey(Key key) {
    if (!m_composition.empty()) return;  // the keys belong to the input method
    const std::size_t previous = previousCharacter(m_text, m_caret);
    const std::size_t next = nextCharacter(m_text, m_caret);
    switch (key) {
        case Key::Backspace:
            m_text.erase(previous, m_caret - previous);
            m_caret = previous;
            break;
        case Key::Delete: m_text.erase(m_caret, next - m_caret); break;
        case Key::Left: m_caret = previous; break;
        case Key::Right: m_caret = next; break;
        case Key::Home: m_caret = 0; break;
        case Key::End: m_caret = m_text.size(); break;
        case Key::Enter:
        case Key::Escape: setFocus(false); break;
        default: break;
    }
    refresh();
}

Vec2 TextField::caretFoot() const {
    return m_caption->caretPosition(m_caret + m_composition.size());
}

void TextField::refresh() {
    m_caretSeconds = 0;
    const bool placeholder = showsPlaceholder();
    m_caption->setText(placeholder ? m_placeholder : std::string(m_text).insert(m_caret, m_composition));

    // Typed text keeps its size and slides, so it gets a box as wide as itself once it outgrows ours.
    const float room = size().width - kCaretWidth;
    m_caption->setBox({placeholder ? room : 0, size().height});
    if (m_caption->size().width <= room) m_caption->setBox({room, size().height});
    m_caption->setPosition({hasFocus() ? std::min(0.f, room - caretFoot().x) : 0, 0});
}

void TextField::draw(Renderer& renderer, const DrawState& state) {
    DrawState words = state;
    if (showsPlaceholder()) words.opacity *= kPlaceholderOpacity;
    renderer.pushClip(state.transform.bounds({{}, size()}));
    m_caption.draw(renderer, words, color());
    if (hasFocus() && m_caretSeconds < kCaretPeriod / 2) {
        const Rect caret{m_caption->position() + caretFoot(), {kCaretWidth, m_caption->lineHeight()}};
        renderer.fillRect(state, caret, m_caption.lettering().color);
    }
    renderer.popClip();
}

}  // namespace engine
