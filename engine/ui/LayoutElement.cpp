/*
 * Copies the XML of a layout into plain elements, and gives typed access to their attributes. The
 * elements hold only strings, so they outlive the XML document, and values are not checked until a
 * reader asks for them. Each typed getter goes through take, which marks the attribute as read;
 * requireAllRead, called last, then finds those that no reader wanted.
 */
#include "engine/ui/LayoutElement.h"

#include <tinyxml.h>

#include "engine/io/XmlFile.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 32;
constexpr float kLargestNumber = 1e6f;

LayoutElement readElement(const TiXmlElement& xml, int depth) {
    // The root has depth 0. The limit bounds this recursion and that of whoever walks the elements
    // later.
    require(depth <= kMaxDepth, "elements are nested too deeply");
    LayoutElement element{xml.Value(), {}, {}};
    for (const TiXmlAttribute* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next()) {
        element.attributes.emplace_back(attribute->Name(), attribute->Value());
    }
    for (const TiXmlElement* child = xml.FirstChildElement(); child; child = child->NextSiblingElement()) {
        element.children.push_back(readElement(*child, depth + 1));
    }
    return element;
}

}  // namespace

LayoutElement LayoutElement::parse(const std::string& text) {
    TiXmlDocument document;
    return readElement(requireXml(document, text, "layout"), 0);
}

// Holds a reference, so the element must outlive the reader. The flags in m_read run parallel to
// its attributes.
LayoutAttributes::LayoutAttributes(const LayoutElement& element)
    : m_element(element), m_read(element.attributes.size()) {}

const std::string* LayoutAttributes::take(std::string_view name) {
    for (std::size_t i = 0; i < m_read.size(); ++i) {
        if (m_element.attributes[i].first != name) continue;
        // Marked before the value is checked, and even if the caller then ignores it.
        m_read[i] = true;
        return &m_element.attributes[i].second;
    }
    return nullptr;
}

void LayoutAttributes::requireAllRead() const {
    for (std::size_t i = 0; i < m_read.size(); ++i) {
        require(m_read[i], "unknown attribute", m_element.attributes[i].first);
    }
}

std::string LayoutAttributes::text(std::string_view name, std::string_view absent) {
    const std::string* value = take(name);
    return value ? *value : std::string(absent);
}

float LayoutAttributes::number(std::string_view name, float absent) {
    const std::string* value = take(name);
    return value ? requireNumber<float>(*value, -kLargestNumber, kLargestNumber, name) : absent;
}

std::optional<bool> LayoutAttributes::flag(std::string_view name) {
    // An absent flag gives nothing rather than false, so that callers can choose their own
    // default.
    return choice<std::optional<bool>>(name, std::nullopt, {{"true", true}, {"false", false}});
}

Color LayoutAttributes::color(std::string_view name, Color absent) {
    const std::string* value = take(name);
    if (!value) return absent;
    // std::size counts the closing zero, which here stands in for the '#': seven characters
    // without alpha, nine with it. So "#FF8000" becomes "#FF8000FF", which is opaque.
    const std::string digits = value->size() == std::size("RRGGBB") ? *value + "FF" : *value;
    require(digits.size() == std::size("RRGGBBAA") && digits.front() == '#', "bad colour for", name);
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must reach the end, or a digit was not hexadecimal. Eight digits just fill the 32
    // bits.
    require(std::from_chars(digits.data() + 1, end, bits, 16).ptr == end, "bad colour for", name);
    const auto byte = [bits](int index) { return static_cast<std::uint8_t>(bits >> (8 * index)); };
    // The first pair of digits is in the highest byte: "#FF8000FF" gives 255, 128, 0, 255.
    return {byte(3), byte(2), byte(1), byte(0)};
}

std::vector<float> LayoutAttributes::numbers(std::string_view name, std::size_t count) {
    const std::string* value = take(name);
    std::vector<float> parts;
    if (!value) return parts;
    // Since start may equal the size, an empty value or a space at the end yields an empty part,
    // which goes to requireNumber too. In "4 8" the parts start at 0 and 2, and the next start, 4,
    // ends the loop.
    for (std::size_t start = 0; start <= value->size();) {
        const std::string_view part = std::string_view(*value).substr(start, value->find(' ', start) - start);
        parts.push_back(requireNumber(part, -kLargestNumber, kLargestNumber, name));
        start += part.size() + 1;
    }
    // So "8" for insets means 8 on all four sides.
    if (parts.size() == 1) return std::vector<float>(count, parts.front());
    require(parts.size() == count, "wrong count of numbers for", name);
    return parts;
}

Vec2 LayoutAttributes::pair(std::string_view name, Vec2 absent) {
    const auto parts = numbers(name, 2);
    return parts.empty() ? absent : Vec2{parts[0], parts[1]};
}

Insets LayoutAttributes::insets(std::string_view name) {
    const auto parts = numbers(name, 4);
    return parts.empty() ? Insets{} : Insets{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace engine
