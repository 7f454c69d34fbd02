/*
 * Keeps the values of an object or row as raw bytes at the offsets its layout gives, and reuses
 * blocks through a pool. The typed getters and setters all pass through Accepts, so a mismatched
 * descriptor reads and writes nothing. A block is usable only between Create, which gives it a
 * layout and zeroed bytes, and Recover, which queues it for reuse.
 */
#include "Module/DCCenter/Memony.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Public/MultiSys.h"

namespace game {

bool Memony::Accepts(const dc::layout& descriptor, dc::Type type) const {
    if (!TCHECK(descriptor.type == type)) return false;
    // Looks up the block's own descriptor at the same index and compares the two. A descriptor
    // from another layout therefore passes only if type, offset and size agree.
    const dc::layout* own = m_layout->Query(descriptor.index);
    return own && TCHECK(own->type == type && own->offset == descriptor.offset && own->size == descriptor.size);
}

template <class Number>
Number Memony::Get(const dc::layout& descriptor, dc::Type type) const {
    Number value = 0;
    // Copied bytewise, because a packed offset need not be aligned for the number.
    if (Accepts(descriptor, type)) std::memcpy(&value, m_data.data() + descriptor.offset, sizeof value);
    return value;
}

template <class Number>
bool Memony::Set(const dc::layout& descriptor, dc::Type type, Number value) {
    if (!Accepts(descriptor, type)) return false;
    std::memcpy(m_data.data() + descriptor.offset, &value, sizeof value);
    return true;
}

long long Memony::GetInt64(const dc::layout& descriptor) const {
    return Get<long long>(descriptor, dc::Type::Int64);
}

float Memony::GetFloat(const dc::layout& descriptor) const {
    return Get<float>(descriptor, dc::Type::Float);
}

const char* Memony::GetString(const dc::layout& descriptor) const {
    // Points into the block, so a later SetString or Copy changes the text the caller holds.
    return Accepts(descriptor, dc::Type::String) ? m_data.data() + descriptor.offset : "";
}

bool Memony::SetInt64(const dc::layout& descriptor, long long value) {
    return Set(descriptor, dc::Type::Int64, value);
}

bool Memony::SetFloat(const dc::layout& descriptor, float value) {
    return Set(descriptor, dc::Type::Float, value);
}

bool Memony::SetString(const dc::layout& descriptor, const char* value) {
    if (!TCHECK(value) || !Accepts(descriptor, dc::Type::String)) return false;
    const std::string_view text = Fit(descriptor, value);
    char* target = m_data.data() + descriptor.offset;
    std::memmove(target, text.data(), text.size());  // the text may be this very value, or a part of it
    target[text.size()] = '\0';
    return true;
}

std::string_view Memony::Fit(const dc::layout& descriptor, const char* text) {
    // One byte is kept for the terminator: a size of 8 holds 7 characters, and longer text is cut.
    return std::string_view(text).substr(0, static_cast<std::size_t>(descriptor.size - 1));
}

bool Memony::Copy(const void* data, int length) {
    if (!TCHECK(length == m_layout->Size())) return false;
    std::copy_n(static_cast<const char*>(data), length, m_data.data());
    // The copied bytes may hold a string that fills its whole field, so each last byte is set to
    // zero to keep readers of GetString inside the value.
    for (const dc::layout& descriptor : m_layout->Descriptors()) {
        if (descriptor.type == dc::Type::String) m_data.data()[descriptor.offset + descriptor.size - 1] = '\0';
    }
    return true;
}

Memony* MemonyPool::Create(const MemonyLayout& layout) {
    // The lists go by size in bytes, so a block can come back under a different layout of the same
    // size.
    FreeList& free = m_free[static_cast<std::size_t>(layout.Size())];
    Memony* block = free.oldest;
    if (block) {
        free.oldest = std::exchange(block->m_nextFree, nullptr);
        std::ranges::fill(block->m_data, '\0');
    } else {
        block = m_blocks.emplace_back(std::make_unique<Memony>(layout.Size())).get();
    }
    // Only the address is kept, so the layout must outlive the block's use.
    block->m_layout = &layout;
    block->m_inUse = true;
    return block;
}

void MemonyPool::Recover(Memony* block) {
    // A block recovered twice would be linked twice and handed to two owners.
    if (!TCHECK(block->m_inUse)) return;
    block->m_inUse = false;
    // After Create has emptied a list, `newest` still names a block in use, so `oldest` decides
    // whether there is one to append to. Recovering A and then B makes Create hand out A first.
    FreeList& free = m_free[block->m_data.size()];
    (free.oldest ? free.newest->m_nextFree : free.oldest) = block;
    free.newest = block;
}

}  // namespace game
