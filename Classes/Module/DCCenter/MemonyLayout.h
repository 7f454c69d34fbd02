#pragma once

#include <span>
#include <vector>

#include "Module/Interface/Descriptor.h"

namespace game {

/// What the block of an object or a row contains: its descriptors in order, each value right after the one before.
class MemonyLayout {
public:
    /// Appends the descriptor, giving it the next index and offset.
    const dc::layout& AddLayout(dc::layout descriptor);
    /// Null, with a failed check, for an index outside the list.
    const dc::layout* Query(int index) const;

    std::span<const dc::layout> Descriptors() const { return m_descriptors; }
    /// Of the whole block, in bytes.
    int Size() const { return m_size; }

    /// Writes each name and index to the log.
    void EchoTemplate() const;

private:
    int m_size = 0;
    std::vector<dc::layout> m_descriptors;
};

struct TableLayout {
    static constexpr int kNoKey = -1;

    /// Null when the table has no key column.
    const dc::layout* Key() const { return keyColumn == kNoKey ? nullptr : columns.Query(keyColumn); }

    MemonyLayout columns;
    int keyColumn = kNoKey;
};

}  // namespace game
