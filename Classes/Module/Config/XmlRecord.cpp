/*
 * Converts the attributes and child elements of a TinyXML element into plain values. The typed
 * getters go through Attribute, which reports an absent attribute and puts empty text in its
 * place, so parsing goes on with a default. List getters split that text before converting the
 * pieces.
 */
#include "Module/Config/XmlRecord.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>

#include "Public/MultiSys.h"
#include "Public/Tools.h"

namespace game::config {

int32_t Numbers::Int(size_t index) const {
    return index < m_pieces.size() ? tools::StringAsInt(m_pieces[index].c_str()) : 0;
}

float Numbers::Float(size_t index) const {
    return index < m_pieces.size() ? tools::StringAsFloat(m_pieces[index].c_str()) : 0;
}

// Asks TinyXML directly, so testing for an optional attribute does not fail a check.
bool XmlRecord::Has(const char* name) const {
    return m_element->Attribute(name) != nullptr;
}

int32_t XmlRecord::Int(const char* name) const {
    return tools::StringAsInt(Attribute(name));
}

int64_t XmlRecord::Int64(const char* name) const {
    return tools::StringAsInt64(Attribute(name));
}

float XmlRecord::Float(const char* name) const {
    return tools::StringAsFloat(Attribute(name));
}

int32_t XmlRecord::Truncated(const char* name) const {
    const double value = Float(name);
    // Casting NaN or a number out of range to an integer is undefined, hence the test and the
    // clamp. "-2.7" gives -2 and "3000000000" gives 2147483647. The clamp works in double because
    // float cannot hold INT32_MAX exactly.
    return std::isnan(value) ? 0 : static_cast<int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

bool XmlRecord::Bool(const char* name) const {
    return tools::StringAsBool(Attribute(name));
}

std::vector<std::string> XmlRecord::Texts(const char* name, std::string_view separator) const {
    std::vector<std::string> pieces;
    tools::SplitString(Attribute(name), separator, pieces);
    return pieces;
}

std::vector<int32_t> XmlRecord::Ints(const char* name, std::string_view separator) const {
    std::vector<int32_t> numbers;
    for (const std::string& piece : Texts(name, separator)) numbers.push_back(tools::StringAsInt(piece.c_str()));
    return numbers;
}

std::vector<int64_t> XmlRecord::Ids(const char* name) const {
    std::vector<int64_t> ids;
    for (const std::string& piece : Texts(name, ";")) ids.push_back(tools::StringAsInt64(piece.c_str()));
    // Just the first id is tested: "-1" and "-1;5" both give an empty list, while "5;-1" keeps
    // both.
    if (!ids.empty() && ids.front() == -1) ids.clear();
    return ids;
}

const char* XmlRecord::Attribute(const char* name) const {
    const char* value = m_element->Attribute(name);
    TCHECK(value, "<%s> in line %d has no attribute %s", m_element->Value(), m_element->Row(), name);
    return value ? value : "";
}

std::vector<XmlRecord> XmlRecord::ChildElements(const char* name) const {
    std::vector<XmlRecord> children;
    for (auto* child = m_element->FirstChildElement(name); child; child = child->NextSiblingElement(name)) {
        // The record holds a pointer into the document and is valid no longer than that document.
        children.emplace_back(*child);
    }
    return children;
}

}  // namespace game::config
