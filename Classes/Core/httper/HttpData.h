#pragma once

#include <memory>

namespace tcore {

/// The bytes of one response. Most are short enough to need no heap.
class HttpData {
public:
    void PushData(const void* data, int length);

    const char* Data() const { return m_heap ? m_heap.get() : m_inline; }
    int Size() const { return m_size; }

private:
    static constexpr int kInlineSize = 1024;

    char m_inline[kInlineSize];
    std::unique_ptr<char[]> m_heap;
    int m_size = 0;
};

}  // namespace tcore
