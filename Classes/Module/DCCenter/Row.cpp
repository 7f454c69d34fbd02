/*
 * Reads and writes a row's cells by column number: each call looks up the column's descriptor and
 * passes it to the block, and for a column outside the layout a read gives 0 or an empty text and
 * a write gives false.
 */
#include "Module/DCCenter/Row.h"

namespace game {

long long Row::GetDataInt64(int column) const {
    const dc::layout* cell = Column(column);
    return cell ? m_block->GetInt64(*cell) : 0;
}

float Row::GetDataFloat(int column) const {
    const dc::layout* cell = Column(column);
    return cell ? m_block->GetFloat(*cell) : 0;
}

const char* Row::GetDataString(int column) const {
    const dc::layout* cell = Column(column);
    return cell ? m_block->GetString(*cell) : "";
}

bool Row::SetDataInt64(int column, long long value) {
    const dc::layout* cell = Column(column);
    return cell && m_block->SetInt64(*cell, value);
}

bool Row::SetDataFloat(int column, float value) {
    const dc::layout* cell = Column(column);
    return cell && m_block->SetFloat(*cell, value);
}

bool Row::SetDataString(int column, const char* value) {
    const dc::layout* cell = Column(column);
    return cell && m_block->SetString(*cell, value);
}

}  // namespace game
