/*
 * Keeps one object's attributes in a pooled memory block and its tables in the same pools, and
 * tells registered callbacks when an attribute is written. A setter checks the type, saves the old
 * value, writes the block and then notifies: first the callbacks for any attribute, then those for
 * the one written. A callback may itself write, register or release on the same object, so a count
 * of the writes in progress puts off the return to the pool until the outermost has ended.
 */
#include "Module/DCCenter/Object.h"

#include <algorithm>

#include "API/ICore.h"
#include "Module/DCCenter/Pools.h"
#include "engine/scene/Node.h"

namespace game {
namespace {

/// The callbacks see an old text cut to this many characters.
constexpr int kMaxOldText = 2048;

}  // namespace

Object::Object(const char* kind, long long id, const MemonyLayout& attributes,
               std::span<const TableLayout* const> tables, Pools& pools)
    : m_kind(kind),
      m_id(id),
      m_pools(pools),
      m_block(pools.blocks.Create(attributes)),
      m_tables(&pools.containers),
      m_callbacks(&pools.containers) {
    m_tables.reserve(tables.size());
    for (const TableLayout* table : tables) m_tables.push_back(pools.tables.Create(this, *table, pools));
}

Object::~Object() {
    for (Table* table : m_tables) m_pools.tables.Recover(table);
    m_pools.blocks.Recover(m_block);
}

void Object::Release() {
    m_released = true;
    // When a callback releases inside a nested write the count is 2; the inner write brings it to
    // 1 and the outer to 0, and only then does the call from `Notify` recover the object.
    if (m_writesNotifying == 0) m_pools.objects.Recover(this);
}

bool Object::SetAttrInt64(const dc::layout& attribute, long long value, bool flag) {
    if (!m_block->Accepts(attribute, dc::Type::Int64)) return false;
    const long long old = m_block->GetInt64(attribute);
    // Writing the same number succeeds without a callback, whereas the float and text setters
    // notify even when nothing changed.
    if (old == value) return true;
    m_block->SetInt64(attribute, value);
    Notify(attribute, &old, &value, flag);
    return true;
}

bool Object::SetAttrFloat(const dc::layout& attribute, float value, bool flag) {
    if (!m_block->Accepts(attribute, dc::Type::Float)) return false;
    const float old = m_block->GetFloat(attribute);
    m_block->SetFloat(attribute, value);
    Notify(attribute, &old, &value, flag);
    return true;
}

bool Object::SetAttrString(const dc::layout& attribute, const char* value, bool flag) {
    if (!m_block->Accepts(attribute, dc::Type::String)) return false;
    const char* stored = m_block->GetString(attribute);
    // The write replaces the text behind `stored`, so the old one is copied first and `stored`
    // then serves as the new value.
    const tlib::TString<kMaxOldText> old(stored);
    if (!m_block->SetString(attribute, value)) return false;
    Notify(attribute, old.c_str(), stored, flag);
    return true;
}

ITable* Object::FindTable(int index) const {
    if (!TCHECK(index >= 0 && std::cmp_less(index, m_tables.size()))) return nullptr;
    return m_tables[static_cast<std::size_t>(index)];
}

void Object::SetViewNode(engine::Node* node) {
    m_view = node;
}

bool Object::RegAttrModifyCall(const dc::layout& attribute, AttributeHandle handle) {
    AddCallback(attribute.index, std::move(handle));
    return true;
}

bool Object::RegAttrModifyAnyCall(AttributeHandle handle) {
    AddCallback(kAnyAttribute, std::move(handle));
    return true;
}

void Object::AddCallback(int attribute, AttributeHandle handle) {
    const auto isSame = [&](const Callback& other) {
        return other.attribute == attribute && other.handle.key == handle.key;
    };
    // A key counts once per attribute, and a repeat is dropped while the caller still gets true.
    // Handles without a key cannot be told apart, so each is added.
    if (!handle.key || std::ranges::none_of(m_callbacks, isSame)) m_callbacks.push_back({attribute, std::move(handle)});
}

void Object::Notify(const dc::layout& attribute, const void* old, const void* now, bool flag) {
    // Callbacks registered from here on begin with the next write.
    const std::size_t registered = m_callbacks.size();
    ++m_writesNotifying;
    EveryAttrChangedCall(attribute, old, now, flag, registered);
    AttrChangedCall(attribute, old, now, flag, registered);
    --m_writesNotifying;
    if (m_released) Release();
}

void Object::EveryAttrChangedCall(const dc::layout& attribute, const void* old, const void* now, bool flag,
                                  std::size_t registered) {
    CallRegistered(registered, kAnyAttribute, attribute, old, now, flag);
}

void Object::AttrChangedCall(const dc::layout& attribute, const void* old, const void* now, bool flag,
                             std::size_t registered) {
    CallRegistered(registered, attribute.index, attribute, old, now, flag);
}

void Object::CallRegistered(std::size_t registered, int wanted, const dc::layout& attribute, const void* old,
                            const void* now, bool flag) {
    auto callback = m_callbacks.begin();
    // The list grows only at its end, so with 3 registered a fourth added meanwhile is not
    // reached. A release stops the walk before the next callback.
    for (std::size_t i = 0; i < registered && !m_released; ++i, ++callback) {
        if (callback->attribute == wanted) callback->handle(g_core, this, attribute, old, now, flag);
    }
}

}  // namespace game
