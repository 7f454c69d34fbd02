#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Module/DCCenter/MemonyLayout.h"

namespace game {

/// The values of one object or row, packed as its layout says. Every access checks the descriptor against that layout
/// and its type against the operation's; a mismatch is a failed check, and gives false, 0 or an empty text.
class Memony {
public:
    explicit Memony(int size) : m_data(static_cast<std::size_t>(size)) {}

    const MemonyLayout& Layout() const { return *m_layout; }
    bool Accepts(const dc::layout& descriptor, dc::Type type) const;

    long long GetInt64(const dc::layout& descriptor) const;
    float GetFloat(const dc::layout& descriptor) const;
    const char* GetString(const dc::layout& descriptor) const;

    bool SetInt64(const dc::layout& descriptor, long long value);
    bool SetFloat(const dc::layout& descriptor, float value);
    bool SetString(const dc::layout& descriptor, const char* value);
    /// The part of `text` that a string of that descriptor holds.
    static std::string_view Fit(const dc::layout& descriptor, const char* text);

    std::span<const char> Bytes() const { return m_data; }
    /// Replaces the whole block, whose size `length` must be.
    bool Copy(const void* data, int length);

private:
    friend class MemonyPool;

    template <class Number>
    Number Get(const dc::layout& descriptor, dc::Type type) const;
    template <class Number>
    bool Set(const dc::layout& descriptor, dc::Type type, Number value);

    std::vector<char> m_data;
    const MemonyLayout* m_layout = nullptr;
    bool m_inUse = false;
    Memony* m_nextFree = nullptr;
};

/// Owns every block, and hands the freed ones out again by their size, oldest first.
class MemonyPool {
public:
    /// Zero-filled.
    Memony* Create(const MemonyLayout& layout);
    void Recover(Memony* block);

private:
    struct FreeList {
        Memony* oldest = nullptr;
        Memony* newest = nullptr;
    };

    std::vector<std::unique_ptr<Memony>> m_blocks;
    std::map<std::size_t, FreeList> m_free;
};

}  // namespace game
