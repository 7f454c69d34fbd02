#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Public/Tools.h"

class TiXmlElement;

namespace game::config {

/// Numbers joined by ",". One that is not there reads as 0.
class Numbers {
public:
    explicit Numbers(std::string_view text) { tools::SplitString(text, ",", m_pieces); }

    size_t Count() const { return m_pieces.size(); }
    int32_t Int(size_t index) const;
    float Float(size_t index) const;

private:
    std::vector<std::string> m_pieces;
};

/// One element of a table file. An absent attribute is a failed check, and reads as 0 or as empty.
class XmlRecord {
public:
    explicit XmlRecord(const TiXmlElement& element) : m_element(&element) {}

    bool Has(const char* name) const;
    std::string Text(const char* name) const { return Attribute(name); }
    int32_t Int(const char* name) const;
    int64_t Int64(const char* name) const;
    /// The low 32 bits of a 64-bit number.
    int32_t Low32(const char* name) const { return static_cast<int32_t>(Int64(name)); }
    float Float(const char* name) const;
    /// A decimal fraction, cut towards zero.
    int32_t Truncated(const char* name) const;
    bool Bool(const char* name) const;

    std::vector<std::string> Texts(const char* name, std::string_view separator) const;
    std::vector<int32_t> Ints(const char* name, std::string_view separator) const;
    /// Ids joined by ";", or -1 for none.
    std::vector<int64_t> Ids(const char* name) const;

    std::vector<XmlRecord> ChildElements(const char* name) const;
    /// What `read` makes of each child element of that name, in document order.
    template <class Read>
    auto Children(const char* name, Read read) const {
        std::vector<decltype(read(*this))> records;
        for (const XmlRecord& child : ChildElements(name)) records.push_back(read(child));
        return records;
    }

private:
    const char* Attribute(const char* name) const;

    const TiXmlElement* m_element;
};

}  // namespace game::config
