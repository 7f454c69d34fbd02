#pragma once

#include <memory>

namespace tlib {

/// A queue of bytes of fixed capacity whose unread bytes always lie in one piece.
class CBuffer {
public:
    explicit CBuffer(unsigned size);

    /// Appends. False, storing nothing, when the bytes do not fit.
    bool In(const void* data, unsigned length);
    /// Consumes from the front. False, changing nothing, when fewer bytes are unread.
    bool Out(unsigned length);

    /// The unread bytes; good until the next `In`.
    const char* GetData() const { return m_storage.get() + m_readStart; }
    unsigned GetLength() const { return m_writeEnd - m_readStart; }

private:
    unsigned m_capacity;
    unsigned m_writeEnd = 0;
    unsigned m_readStart = 0;
    std::unique_ptr<char[]> m_storage;
};

}  // namespace tlib
