/*
 * Builds the attribute and table layouts of each kind from its XML file. Load notes all paths and
 * then queries every kind; a query creates a layout at most once, and creating one queries the
 * parent first, so the order of the kinds does not matter. Attributes are copied from the parent,
 * while tables are shared as pointers into m_tables. The Find methods load nothing and only read
 * what Load has left.
 */
#include "Module/DCCenter/KindLayouts.h"

#include <tinyxml.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "Module/Interface/Attributes.h"
#include "Public/MultiSys.h"
#include "engine/io/Files.h"

namespace game {
namespace {

// A file's parent has to be one of these too, because Query finds no other kinds.
constexpr const char* kKinds[] = {dc::ai::kKind,     dc::battle::kKind,  dc::buff::kKind,   dc::bullet::kKind,
                                  dc::match::kKind,  dc::monster::kKind, dc::object::kKind, dc::passive_skill::kKind,
                                  dc::people::kKind, dc::player::kKind,  dc::prop::kKind,   dc::rule::kKind,
                                  dc::team::kKind};

// The XML attributes that set a flag, which they do only with the exact value "true".
constexpr std::pair<const char*, dc::Flag> kFlags[] = {
    {"visual", dc::kVisual}, {"share", dc::kShare}, {"save", dc::kSave}, {"important", dc::kImportant}};

/// The root element, or null.
const TiXmlElement* ReadDocument(const std::string& path, TiXmlDocument& document) {
    // The returned element belongs to `document`, so the caller must keep that alive while it
    // reads the element.
    const std::optional<std::string> text = engine::files().read(path);
    if (text) document.Parse(text->c_str());
    if (!TCHECK(text && !document.Error(), "prop xml file %s load file", path.c_str())) return nullptr;
    TCHECK(document.RootElement(), "%s format error", path.c_str());
    return document.RootElement();
}

// Only direct children, in the order of the file, which becomes the order of the descriptors and
// tables.
std::vector<const TiXmlElement*> Children(const TiXmlElement& parent, const char* tag) {
    std::vector<const TiXmlElement*> children;
    for (auto* child = parent.FirstChildElement(tag); child; child = child->NextSiblingElement(tag)) {
        children.push_back(child);
    }
    return children;
}

// A missing attribute reads as an empty text, so callers can compare without a null check. The
// view covers a whole C string, which is why its data() can be printed with %s.
std::string_view Text(const TiXmlElement& element, const char* attribute) {
    const char* text = element.Attribute(attribute);
    return text ? text : "";
}

std::optional<dc::Storage> ReadStorage(const TiXmlElement& element) {
    const std::string_view type = Text(element, "type");
    if (type == "s64") return dc::kInt64;
    if (type == "float") return dc::kFloat;
    if (!TCHECK(type == "string", "what's this")) return std::nullopt;

    const std::string_view digits = Text(element, "size");
    std::int16_t size = 0;
    // `size` stays 0 when there are no digits or the number does not fit 16 bits. So "64" gives
    // 64, while an absent size, "abc" and "40000" all fail the check below.
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
    if (!TCHECK(size > 0, "string %s has no valid size", Text(element, "name").data())) return std::nullopt;
    return dc::String(size);
}

/// Appends an "attribute" or a "column". Null when it has a fault.
const dc::layout* AddDescriptor(const TiXmlElement& element, MemonyLayout& layout) {
    if (!TCHECK(element.Attribute("name"))) return nullptr;
    // Limits a layout to 32767 descriptors, counting those copied from the parent.
    if (!TCHECK(layout.Descriptors().size() < std::numeric_limits<std::int16_t>::max())) return nullptr;
    const std::optional<dc::Storage> storage = ReadStorage(element);
    if (!storage) return nullptr;

    unsigned flags = 0;
    for (const auto& [attribute, flag] : kFlags) {
        if (Text(element, attribute) == "true") flags |= flag;
    }
    return &layout.AddLayout(dc::Describe(Text(element, "name"), *storage, flags));
}

std::optional<TableLayout> ReadTable(const TiXmlElement& element) {
    TableLayout table;
    for (const TiXmlElement* column : Children(element, "column")) {
        const dc::layout* added = AddDescriptor(*column, table.columns);
        // One faulty column gives up the whole table, and CreateTableLayout then gives up the
        // kind's tables.
        if (!added) return std::nullopt;
        // Of two columns marked as key the first keeps the role. The second is a failed check, but
        // stays an ordinary column.
        if (Text(*column, "key") == "true" && TCHECK(!table.Key())) table.keyColumn = added->index;
    }
    return table;
}

}  // namespace

void KindLayouts::Load(const std::string& folder) {
    // All paths are set before the first query, because a kind may name a parent that comes later
    // in the list.
    for (const char* kind : kKinds) m_kinds[kind].path = folder + kind + ".xml";
    for (const char* kind : kKinds) QueryObjectLayout(kind);
    // Reads the files again for their tables. A faulty attribute does not keep a kind's tables
    // from loading, nor a faulty table its attributes.
    for (const char* kind : kKinds) QueryTableLayout(kind);
}

const MemonyLayout* KindLayouts::FindAttributes(std::string_view kind) const {
    const auto found = m_kinds.find(kind);
    return found != m_kinds.end() && found->second.attributes.layout ? &*found->second.attributes.layout : nullptr;
}

const KindLayouts::Tables* KindLayouts::FindTables(std::string_view kind) const {
    const auto found = m_kinds.find(kind);
    return found != m_kinds.end() && found->second.tables.layout ? &*found->second.tables.layout : nullptr;
}

template <class Layout>
const Layout* KindLayouts::Query(std::string_view kind, Slot<Layout> Kind::*slot,
                                 std::optional<Layout> (KindLayouts::*create)(const std::string&)) {
    const auto found = m_kinds.find(kind);
    if (!TCHECK(found != m_kinds.end())) return nullptr;
    auto& [tried, layout] = found->second.*slot;
    // `tried` is set before `create` runs, which may come back here for the parent. If A names B
    // and B names A, the second query for A finds it tried and without a layout, so B fails and
    // then A does. The reference to the slot survives this, since no kinds are added meanwhile.
    if (!std::exchange(tried, true)) layout = (this->*create)(found->second.path);
    return layout ? &*layout : nullptr;
}

const MemonyLayout* KindLayouts::QueryObjectLayout(std::string_view kind) {
    return Query(kind, &Kind::attributes, &KindLayouts::CreateObjectLayout);
}

const KindLayouts::Tables* KindLayouts::QueryTableLayout(std::string_view kind) {
    return Query(kind, &Kind::tables, &KindLayouts::CreateTableLayout);
}

std::optional<MemonyLayout> KindLayouts::CreateObjectLayout(const std::string& path) {
    TiXmlDocument document;
    const TiXmlElement* root = ReadDocument(path, document);
    if (!root) return std::nullopt;

    MemonyLayout layout;
    if (const char* parent = root->Attribute("parent")) {
        const MemonyLayout* inherited = QueryObjectLayout(parent);
        if (!TCHECK(inherited, "where is parent %s xml", parent)) return std::nullopt;
        // A copy, to which the kind's own attributes are appended: after 3 inherited ones its
        // first is the fourth. The parent's layout is not changed.
        layout = *inherited;
    }
    for (const TiXmlElement* attribute : Children(*root, "attribute")) {
        // One faulty attribute gives up the layout, and through the parent check above those of
        // the derived kinds too.
        if (!AddDescriptor(*attribute, layout)) return std::nullopt;
    }
    layout.EchoTemplate();
    return layout;
}

std::optional<KindLayouts::Tables> KindLayouts::CreateTableLayout(const std::string& path) {
    TiXmlDocument document;
    const TiXmlElement* root = ReadDocument(path, document);
    if (!root) return std::nullopt;

    Tables tables;
    if (const char* parent = root->Attribute("parent")) {
        const Tables* inherited = QueryTableLayout(parent);
        if (!TCHECK(inherited, "where is parent %s xml", parent)) return std::nullopt;
        // Copies pointers only, so parent and child share the same table layouts.
        tables = *inherited;
    }
    for (const TiXmlElement* element : Children(*root, "table")) {
        const char* name = element->Attribute("name");
        if (!TCHECK(name)) continue;
        // A table without a name or with a name in use is left out and the rest still load, unlike
        // a table with a faulty column, which fails the kind.
        if (!TCHECK(!m_tables.contains(name), "table already exists")) continue;
        std::optional<TableLayout> table = ReadTable(*element);
        if (!table) return std::nullopt;
        // Elements of a std::map keep their place when others are added, so the pointers collected
        // here stay valid.
        tables.push_back(&m_tables.emplace(name, std::move(*table)).first->second);
    }
    for (const TableLayout* table : tables) table->columns.EchoTemplate();
    return tables;
}

}  // namespace game
