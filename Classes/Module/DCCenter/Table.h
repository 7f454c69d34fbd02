#pragma once

#include <memory_resource>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "Module/DCCenter/Row.h"
#include "Module/Interface/ITable.h"

namespace game {

struct Pools;

class Table final : public ITable {
public:
    Table(IObject* host, const TableLayout& layout, Pools& pools);
    ~Table() override { ClearRows(); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    IObject* GetHost() override { return m_host; }
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    void ClearRows() override;

    IRow* FindRow(long long key) const override;
    IRow* FindRow(const char* key) const override;
    IRow* GetRow(int position) const override { return RowAt(position); }

    IRow* AddRow() override;
    IRow* AddRowKeyInt64(long long key) override;
    IRow* AddRowKeyString(const char* key) override;
    /// Appends a row whose whole block, with its key, is copied from `data`.
    IRow* AddRowFromBlob(const void* data, int length);

    bool DelRow(int position) override;
    bool SwapRow(int a, int b) override;

private:
    using Key = std::variant<long long, std::pmr::string>;

    bool HasKeyOfType(dc::Type type) const { return m_key && m_key->type == type; }
    /// Cut as the key cell cuts it.
    Key TextKey(const char* text) const;
    Key KeyOf(const Row& row) const;
    Row* Find(const Key& key) const;
    /// False for a row whose key cell was overwritten.
    bool IsIndexed(const Row& row) const { return !m_key || Find(KeyOf(row)) == &row; }

    Row* RowAt(int position) const;
    /// Takes a row from the pool, has `fill` write it, and appends it unless that fails or its key is taken.
    template <class Fill>
    Row* Append(Fill fill);

    IObject* m_host;
    const MemonyLayout& m_columns;
    const dc::layout* m_key;
    Pools& m_pools;
    std::pmr::vector<Row*> m_rows;
    /// It leads to the row itself, so moving rows leaves it as it is.
    std::pmr::unordered_map<Key, Row*> m_index;
};

}  // namespace game
