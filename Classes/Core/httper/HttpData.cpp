/*
 * Appends bytes to a buffer that moves to the heap once 1024 are exceeded: 1000 held and 100 more
 * give a block of exactly 1100.
 */
#include "Core/httper/HttpData.h"

#include <algorithm>

namespace tcore {

void HttpData::PushData(const void* data, int length) {
    if (m_size + length > kInlineSize) {
        std::unique_ptr<char[]> larger(new char[m_size + length]);
        std::copy_n(Data(), m_size, larger.get());
        m_heap = std::move(larger);
    }
    std::copy_n(static_cast<const char*>(data), length, (m_heap ? m_heap.get() : m_inline) + m_size);
    m_size += length;
}

}  // namespace tcore
