#pragma once

#include <string>
#include <string_view>

#include "engine/io/FileFault.h"

class TiXmlDocument;
class TiXmlElement;

namespace engine {

/// Parses `text` into `document` and answers its root. Like `requireChild`, it throws `FileFault`.
const TiXmlElement& requireXml(TiXmlDocument& document, const std::string& text, const char* rootName);
const TiXmlElement& requireChild(const TiXmlElement& parent, const char* name);
/// Empty when the element holds no text.
std::string_view textOf(const TiXmlElement& element);

}  // namespace engine
