/*
 * Holds pooled rows in order and, when the layout names a key column, an index from key to row.
 * Adding creates a row, fills its block, indexes it and only then appends it; deleting takes it
 * out of both before the pool gets it back. The index key is read from the row's own cell, so
 * list, index and cells must agree, and a row whose key cell has since been changed can be neither
 * deleted nor swapped.
 */
#include "Module/DCCenter/Table.h"

#include <algorithm>

#include "Module/DCCenter/Pools.h"

namespace game {

// Both `m_columns` and `m_key` point into `layout`, which must outlive the table and get no
// further columns, since growth could move the key's descriptor.
Table::Table(IObject* host, const TableLayout& layout, Pools& pools)
    : m_host(host),
      m_columns(layout.columns),
      m_key(layout.Key()),
      m_pools(pools),
      m_rows(&pools.containers),
      m_index(&pools.containers) {}

void Table::ClearRows() {
    for (Row* row : m_rows) m_pools.rows.Recover(row);
    m_rows.clear();
    m_index.clear();
}

IRow* Table::FindRow(long long key) const {
    return TCHECK(HasKeyOfType(dc::Type::Int64)) ? Find(key) : nullptr;
}

IRow* Table::FindRow(const char* key) const {
    return TCHECK(key && HasKeyOfType(dc::Type::String)) ? Find(TextKey(key)) : nullptr;
}

template <class Fill>
Row* Table::Append(Fill fill) {
    Row* row = m_pools.rows.Create(RowCount(), m_columns, m_pools.blocks);
    if (!row) return nullptr;
    // Filling comes first because the index key is read from the cell. With key 7 already present,
    // `try_emplace` inserts nothing and the new row goes back to the pool.
    if (fill(*row) && (!m_key || TCHECK(m_index.try_emplace(KeyOf(*row), row).second))) return m_rows.emplace_back(row);
    m_pools.rows.Recover(row);
    return nullptr;
}

IRow* Table::AddRow() {
    if (!TCHECK(!m_key)) return nullptr;
    return Append([](Row&) { return true; });
}

IRow* Table::AddRowKeyInt64(long long key) {
    if (!TCHECK(HasKeyOfType(dc::Type::Int64))) return nullptr;
    return Append([&](Row& row) { return row.SetDataInt64(m_key->index, key); });
}

IRow* Table::AddRowKeyString(const char* key) {
    if (!TCHECK(HasKeyOfType(dc::Type::String))) return nullptr;
    return Append([&](Row& row) { return row.SetDataString(m_key->index, key); });
}

IRow* Table::AddRowFromBlob(const void* data, int length) {
    // `KeyOf` reads a key that is not text as an integer, so a table keyed by a float is refused.
    if (!TCHECK(!HasKeyOfType(dc::Type::Float))) return nullptr;
    return Append([&](Row& row) { return row.SetData(data, length); });
}

bool Table::DelRow(int position) {
    Row* row = RowAt(position);
    if (!TCHECK(row, "index over flow") || !TCHECK(IsIndexed(*row), "where is key")) return false;

    if (m_key) m_index.erase(KeyOf(*row));
    m_rows.erase(m_rows.begin() + position);
    // Deleting position 1 of 4 turns rows 2 and 3 into 1 and 2.
    for (int later = position; later < RowCount(); ++later) RowAt(later)->SetRowIndex(later);
    m_pools.rows.Recover(row);
    return true;
}

bool Table::SwapRow(int a, int b) {
    Row* first = RowAt(a);
    Row* second = RowAt(b);
    if (!TCHECK(first && second && IsIndexed(*first) && IsIndexed(*second))) return false;

    std::iter_swap(m_rows.begin() + a, m_rows.begin() + b);
    first->SetRowIndex(b);
    second->SetRowIndex(a);
    return true;
}

Table::Key Table::TextKey(const char* text) const {
    return std::pmr::string(Memony::Fit(*m_key, text), &m_pools.containers);
}

Table::Key Table::KeyOf(const Row& row) const {
    if (m_key->type == dc::Type::String) return TextKey(row.GetDataString(m_key->index));
    return row.GetDataInt64(m_key->index);
}

Row* Table::Find(const Key& key) const {
    const auto found = m_index.find(key);
    return found != m_index.end() ? found->second : nullptr;
}

Row* Table::RowAt(int position) const {
    return position >= 0 && position < RowCount() ? m_rows[static_cast<std::size_t>(position)] : nullptr;
}

}  // namespace game
