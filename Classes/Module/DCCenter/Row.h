/*
 * Represents one table row as a number and a memory block laid out by the table's columns, which
 * it takes from the block pool when built and returns when destroyed.
 */
#pragma once

#include <span>

#include "Module/DCCenter/Memony.h"
#include "Module/Interface/ITable.h"

namespace game {

class Row final : public IRow {
public:
    Row(int index, const MemonyLayout& columns, MemonyPool& blocks)
        : m_index(index), m_blocks(blocks), m_block(blocks.Create(columns)) {}
    ~Row() override { m_blocks.Recover(m_block); }
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;

    int GetRowIndex() const override { return m_index; }
    // The table calls this after deleting or swapping rows, to keep the number equal to the row's
    // position.
    void SetRowIndex(int index) { m_index = index; }

    long long GetDataInt64(int column) const override;
    float GetDataFloat(int column) const override;
    const char* GetDataString(int column) const override;
    bool SetDataInt64(int column, long long value) override;
    bool SetDataFloat(int column, float value) override;
    bool SetDataString(int column, const char* value) override;

    /// The whole block.
    std::span<const char> GetData() const { return m_block->Bytes(); }
    int GetDataSize() const { return static_cast<int>(m_block->Bytes().size()); }
    // Replaces the key cell along with the others, so the table does this before it indexes the
    // row.
    bool SetData(const void* data, int length) { return m_block->Copy(data, length); }

private:
    const dc::layout* Column(int column) const { return m_block->Layout().Query(column); }

    int m_index;
    MemonyPool& m_blocks;
    Memony* m_block;
};

}  // namespace game
