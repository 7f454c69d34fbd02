/*
 * Loads XML files into plain `Record` trees, so that nothing of the parser's document is needed
 * afterwards. `Table` keeps the root's children of one element name and indexes them by id.
 * Attributes stay text until they are asked for, when the lenient number parsing here turns them
 * into values.
 */
#include "server/tables/Table.h"

#include <tinyxml.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace server {
namespace {

// `from_chars` leaves `value` alone when it finds no number or one out of range, so the fallback
// comes back. It stops at the first character that does not fit: "12px" is 12.
template <typename Number>
Number ParseOr(std::string_view text, Number value) {
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Record ReadElement(const TiXmlElement& element) {
    Record record{.element = element.Value()};
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        record.attributes.emplace(attribute->Name(), attribute->Value());
    }
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        record.children.push_back(ReadElement(*child));
    }
    if (const char* text = element.GetText()) record.content = text;
    return record;
}

}  // namespace

// The pieces are views into `text`, which has to outlive them. "a,,b" split at "," gives "a" and
// "b", so positions shift where a field is empty.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<int> ParseInts(std::string_view text) {
    std::vector<int> numbers;
    // A piece that is no number still takes its place as 0: "5,x,7" becomes 5, 0, 7.
    for (const std::string_view piece : Split(text, ",; ")) numbers.push_back(ParseOr(piece, 0));
    return numbers;
}

int Record::Int(std::string_view name, int absent) const {
    return ParseOr(Text(name), absent);
}

float Record::Float(std::string_view name, float absent) const {
    return ParseOr(Text(name), absent);
}

const std::string& Record::Text(std::string_view name) const {
    // Static, because a reference to it is returned and has to outlast the call.
    static const std::string kEmpty;
    const auto found = attributes.find(name);
    return found == attributes.end() ? kEmpty : found->second;
}

Record ReadXml(const std::filesystem::path& file) {
    TiXmlDocument document;
    if (!document.LoadFile(file.c_str(), TIXML_ENCODING_UTF8) || !document.RootElement()) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return ReadElement(*document.RootElement());
}

Table::Table(const std::filesystem::path& resources, const std::string& name, std::string_view key)
    : m_name(name), m_records(ReadXml(resources / "config" / (name + ".xml")).children) {
    std::erase_if(m_records, [&name](const Record& record) { return record.element != name; });
    // `emplace` keeps the first record of a repeated id. A record without a readable key is filed
    // under 0. The index is built after the erasing, which moves records to other positions.
    for (size_t index = 0; index < m_records.size(); ++index) m_indexById.emplace(m_records[index].Int(key), index);
}

const Record* Table::Find(int id) const {
    const auto found = m_indexById.find(id);
    return found == m_indexById.end() ? nullptr : &m_records[found->second];
}

const Record& Table::At(int id) const {
    if (const Record* record = Find(id)) return *record;
    throw std::runtime_error(m_name + ".xml has no record " + std::to_string(id));
}

}  // namespace server
