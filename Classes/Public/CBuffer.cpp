#include "Public/CBuffer.h"

#include <algorithm>
#include <cstring>

#include "Public/MultiSys.h"

namespace tlib {

CBuffer::CBuffer(unsigned size) : m_capacity(size), m_storage(new char[size]) {
    TCHECK(size > 0);
}

bool CBuffer::In(const void* data, unsigned length) {
    if (m_capacity - GetLength() < length) return false;
    if (m_capacity - m_writeEnd < length) {
        std::memmove(m_storage.get(), GetData(), GetLength());
        m_writeEnd -= m_readStart;
        m_readStart = 0;
    }
    std::copy_n(static_cast<const char*>(data), length, m_storage.get() + m_writeEnd);
    m_writeEnd += length;
    return true;
}

bool CBuffer::Out(unsigned length) {
    if (GetLength() < length) return false;
    m_readStart += length;
    return true;
}

}  // namespace tlib
