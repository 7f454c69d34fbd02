#include "engine/io/XmlFile.h"

#include <tinyxml.h>

#include <algorithm>

namespace engine {

const TiXmlElement& requireXml(TiXmlDocument& document, const std::string& text, const char* rootName) {
    // The parser recurses without a limit, and no document is deeper than it has tags.
    constexpr std::ptrdiff_t kMostTags = 4096;
    require(std::ranges::count(text, '<') <= kMostTags, "too many elements");
    // Read as plain bytes: as UTF-8, a sequence that is cut short would lead the parser past the end.
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    require(!document.Error(), "not XML:", document.ErrorDesc());
    const TiXmlElement* root = document.FirstChildElement(rootName);
    require(root != nullptr, "missing element", rootName);
    return *root;
}

const TiXmlElement& requireChild(const TiXmlElement& parent, const char* name) {
    const TiXmlElement* child = parent.FirstChildElement(name);
    require(child != nullptr, "missing element", name);
    return *child;
}

std::string_view textOf(const TiXmlElement& element) {
    const char* text = element.GetText();
    return text ? text : "";
}

}  // namespace engine
