#pragma once

#include <vector>

#include "Public/MultiSys.h"

class IObject;

/// One row of a table. A column that does not exist or has another type is a failed check: a read then gives 0 or
/// an empty text, a write false. Writes run no callbacks.
class IRow {
public:
    virtual ~IRow() = default;

    virtual int GetRowIndex() const = 0;

    virtual long long GetDataInt64(int column) const = 0;
    virtual float GetDataFloat(int column) const = 0;
    /// Valid until the row is written or removed.
    virtual const char* GetDataString(int column) const = 0;

    virtual bool SetDataInt64(int column, long long value) = 0;
    virtual bool SetDataFloat(int column, float value) = 0;
    /// What does not fit the column is cut.
    virtual bool SetDataString(int column, const char* value) = 0;
};

/// Rows in order, owned by an object. A table with a key column finds its rows by key, and keys are unique.
/// Misuse (a key of the wrong type, a key twice, a position outside) is a failed check that changes nothing.
class ITable {
public:
    virtual ~ITable() = default;

    virtual IObject* GetHost() = 0;
    virtual int RowCount() const = 0;
    virtual void ClearRows() = 0;

    /// Null when there is no such row.
    virtual IRow* FindRow(long long key) const = 0;
    virtual IRow* FindRow(const char* key) const = 0;
    virtual IRow* GetRow(int position) const = 0;

    /// Each appends a zeroed row, or gives null. `AddRow` is for tables without a key.
    virtual IRow* AddRow() = 0;
    virtual IRow* AddRowKeyInt64(long long key) = 0;
    virtual IRow* AddRowKeyString(const char* key) = 0;

    /// The later rows move up.
    virtual bool DelRow(int position) = 0;
    virtual bool SwapRow(int a, int b) = 0;

    /// Removes a row in constant time: the last row takes its place.
    bool DelRowBySwap(const IRow& row) {
        const int last = RowCount() - 1;
        if (!TCHECK(GetRow(row.GetRowIndex()) == &row, "table or row index is invalid")) return false;
        return SwapRow(row.GetRowIndex(), last) && DelRow(last);
    }

    /// A copy of an integer column, for walks that add or remove rows on their way.
    std::vector<long long> CopyColumn(int column) const {
        std::vector<long long> values;
        values.reserve(static_cast<std::size_t>(RowCount()));
        for (int position = 0; position < RowCount(); ++position) {
            values.push_back(GetRow(position)->GetDataInt64(column));
        }
        return values;
    }
};
