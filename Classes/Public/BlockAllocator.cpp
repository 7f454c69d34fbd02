#include "Public/BlockAllocator.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace tlib {

std::size_t BlockAllocator::ClassOf(int size) {
    return std::ranges::lower_bound(kClassSizes, size) - kClassSizes.begin();
}

void* BlockAllocator::allocate(int size, const char*, int) {
    if (size <= 0) return nullptr;
    void* block = size > kLargestSmall ? std::malloc(size) : TakeSmall(ClassOf(size));
    if (!block) return nullptr;
    m_record[block] = size;
    m_bytesInUse += size;
    return block;
}

void* BlockAllocator::TakeSmall(std::size_t sizeClass) {
    if (!m_freeLists[sizeClass]) AddPage(sizeClass);
    FreeBlock* block = m_freeLists[sizeClass];
    if (block) m_freeLists[sizeClass] = block->next;
    return block;
}

void BlockAllocator::AddPage(std::size_t sizeClass) {
    std::unique_ptr<std::byte[]> page(new (std::nothrow) std::byte[kPageSize]);
    if (!page) return;
    const int size = kClassSizes[sizeClass];
    for (int offset = (kPageSize / size - 1) * size; offset >= 0; offset -= size) {
        m_freeLists[sizeClass] = new (&page[offset]) FreeBlock{m_freeLists[sizeClass]};
    }
    m_pages.push_back(std::move(page));
}

void BlockAllocator::Free(void* block, int size, const char*, int) {
    m_record.erase(block);
    free(block, size);
}

void BlockAllocator::free(void* block, int size) {
    if (!block || size <= 0) return;
    m_bytesInUse -= size;
    if (size > kLargestSmall) return std::free(block);
    FreeBlock*& list = m_freeLists[ClassOf(size)];
    list = new (block) FreeBlock{list};
}

void BlockAllocator::clearfree() {
    for (const auto& [block, size] : m_record) free(block, size);
    m_record.clear();
}

void BlockAllocator::clear() {
    // Off the record too, or a later `clearfree` would write into the released pages.
    std::erase_if(m_record, [this](const auto& entry) {
        if (entry.second > kLargestSmall) return false;
        m_bytesInUse -= entry.second;
        return true;
    });
    m_pages.clear();
    m_freeLists = {};
}

}  // namespace tlib
