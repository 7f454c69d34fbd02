#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/FileFault.h"
#include "engine/render/Renderer.h"

namespace engine {

/// One element of a layout file, as it is written.
struct LayoutElement {
    std::string kind;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<LayoutElement> children;

    /// The root of a whole file. Throws `FileFault`.
    static LayoutElement parse(const std::string& text);
};

/// Reads the attributes of an element. A value of the wrong form throws `FileFault`.
class LayoutAttributes {
public:
    explicit LayoutAttributes(const LayoutElement& element);

    std::string text(std::string_view name, std::string_view absent = {});
    float number(std::string_view name, float absent = 0);
    std::optional<bool> flag(std::string_view name);
    Color color(std::string_view name, Color absent);
    /// One number stands for all parts of these two.
    Vec2 pair(std::string_view name, Vec2 absent);
    Insets insets(std::string_view name);

    template <class T>
    T choice(std::string_view name, T absent, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string* value = take(name);
        if (!value) return absent;
        const auto chosen = std::ranges::find(choices, *value, &std::pair<std::string_view, T>::first);
        require(chosen != choices.end(), "bad value for", name);
        return chosen->second;
    }

    /// Throws for an attribute that nobody has asked for.
    void requireAllRead() const;

private:
    const std::string* take(std::string_view name);
    /// Exactly `count` of them, or none when the attribute is absent.
    std::vector<float> numbers(std::string_view name, std::size_t count);

    const LayoutElement& m_element;
    std::vector<bool> m_read;
};

}  // namespace engine
