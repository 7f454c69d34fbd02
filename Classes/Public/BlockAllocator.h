#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tlib {

/// Serves small blocks from pages of one size class each, and larger ones from the heap.
class BlockAllocator {
public:
    BlockAllocator() = default;
    ~BlockAllocator() { clear(); }
    BlockAllocator(const BlockAllocator&) = delete;
    BlockAllocator& operator=(const BlockAllocator&) = delete;

    /// Null for size 0 and when the heap is exhausted.
    void* allocate(int size, const char* file = nullptr, int line = 0);
    /// `size` is the one that was asked for.
    void Free(void* block, int size, const char* file = nullptr, int line = 0);
    /// The same, but the block stays on the record, so `clearfree` must not follow.
    void free(void* block, int size);
    /// Gives back every block on the record.
    void clearfree();
    /// Releases every page, and with them every small block.
    void clear();

    int BytesInUse() const { return m_bytesInUse; }

private:
    static constexpr std::array<int, 14> kClassSizes{16, 32, 64, 96, 128, 160, 192, 224, 256, 320, 384, 448, 512, 640};
    static constexpr int kLargestSmall = kClassSizes.back();
    static constexpr int kPageSize = 16384;

    struct FreeBlock {
        FreeBlock* next;
    };

    static std::size_t ClassOf(int size);
    void* TakeSmall(std::size_t sizeClass);
    void AddPage(std::size_t sizeClass);

    std::unordered_map<void*, int> m_record;  ///< the size of every block handed out
    int m_bytesInUse = 0;
    std::vector<std::unique_ptr<std::byte[]>> m_pages;
    std::array<FreeBlock*, kClassSizes.size()> m_freeLists{};
};

}  // namespace tlib
