#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/tables/Reward.h"

namespace server {

/// The pieces between any of `separators`, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
/// The numbers of a list joined by "," or ";".
std::vector<int> ParseInts(std::string_view text);

/// An XML element. An attribute that is left out reads as `absent`, or as empty.
struct Record {
    std::string element = {};
    std::map<std::string, std::string, std::less<>> attributes = {};
    std::vector<Record> children = {};
    /// The text between its tags.
    std::string content = {};

    int Int(std::string_view name, int absent = 0) const;
    float Float(std::string_view name, float absent = 0) const;
    const std::string& Text(std::string_view name) const;
    std::vector<int> Ints(std::string_view name) const { return ParseInts(Text(name)); }
    Rewards RewardList(std::string_view name) const { return ParseRewards(Text(name)); }
};

/// The root element of a file. Throws `std::runtime_error`, naming the file, when it is missing or broken.
Record ReadXml(const std::filesystem::path& file);

/// The records of one of the game's tables, in the order of the file.
class Table {
public:
    /// Reads the elements called `name` of "config/NAME.xml", whose attribute `key` is their id. Throws as `ReadXml`.
    Table(const std::filesystem::path& resources, const std::string& name, std::string_view key = "id");

    /// Null when there is none.
    const Record* Find(int id) const;
    /// For an id that must be there. Throws `std::runtime_error` when it is not.
    const Record& At(int id) const;

    const std::vector<Record>& Records() const { return m_records; }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

private:
    std::string m_name;
    std::vector<Record> m_records;
    std::map<int, size_t> m_indexById;
};

}  // namespace server
