#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Module/DCCenter/MemonyLayout.h"

namespace game {

/// The attributes and tables of every kind of object, read from one XML file each (docs/objects.md). A file with a
/// fault is a failed check, and leaves that kind and those derived from it without attributes or without tables.
class KindLayouts {
public:
    /// In the order of their indexes: the parent's first.
    using Tables = std::vector<const TableLayout*>;

    /// `folder` ends in "/".
    void Load(const std::string& folder);

    /// Null for a kind that is unknown or did not load.
    const MemonyLayout* FindAttributes(std::string_view kind) const;
    const Tables* FindTables(std::string_view kind) const;

private:
    template <class Layout>
    struct Slot {
        /// Set when the loading starts, so that a parent chain that loops ends at a kind without a layout.
        bool tried = false;
        std::optional<Layout> layout;
    };

    struct Kind {
        std::string path;
        Slot<MemonyLayout> attributes;
        Slot<Tables> tables;
    };

    /// Each loads the kind when that has not been tried yet.
    const MemonyLayout* QueryObjectLayout(std::string_view kind);
    const Tables* QueryTableLayout(std::string_view kind);
    template <class Layout>
    const Layout* Query(std::string_view kind, Slot<Layout> Kind::*slot,
                        std::optional<Layout> (KindLayouts::*create)(const std::string& path));

    std::optional<MemonyLayout> CreateObjectLayout(const std::string& path);
    std::optional<Tables> CreateTableLayout(const std::string& path);

    std::map<std::string, Kind, std::less<>> m_kinds;
    /// A table's name is unique among all kinds.
    std::map<std::string, TableLayout> m_tables;
};

}  // namespace game
