#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

#include "Public/MultiSys.h"
#include "Public/TList.h"

namespace tlib {

/// Storage for objects of one kind, taken from the heap in chunks of N. A chunk that empties is freed, unless it is
/// the last. For one thread only.
template <class T, int ChunksPerStep, int N>
class TPool {
public:
    TPool() { alloc_chunk(ChunksPerStep); }
    /// Objects still in use are not destroyed.
    ~TPool() {
        while (Chunk* chunk = m_chunks.PopFront()) std::free(chunk);
    }
    TPool(const TPool&) = delete;
    TPool& operator=(const TPool&) = delete;

    /// Null when the heap is exhausted.
    template <class... Args>
    T* Create(Args&&... args) {
        void* storage = create();
        return storage ? new (storage) T(std::forward<Args>(args)...) : nullptr;
    }

    void Recover(T* object) {
        if (!TCHECK(IsInUse(object), "recover invalid chunk")) return;
        object->~T();
        recover(object);
    }

    /// Storage on which no constructor has run.
    T* create() {
        if (m_free.IsEmpty()) alloc_chunk(ChunksPerStep);
        Unit* unit = m_free.PopFront();
        if (!unit || !TCHECK(unit->free && unit->size == sizeof(Unit), "chunk invalid")) return nullptr;
        ++unit->chunk->used;
        unit->free = false;
        return reinterpret_cast<T*>(unit->storage);
    }

    /// Gives storage back without running a destructor.
    void recover(void* storage) {
        if (!TCHECK(IsInUse(storage), "recover invalid chunk")) return;
        Unit* unit = static_cast<Unit*>(storage);
        Chunk* chunk = unit->chunk;
        if (!TCHECK(chunk->used > 0, "chunk list error")) return;
        unit->free = true;
        m_free.PushFront(unit);
        if (--chunk->used == 0 && m_chunkCount > 1) FreeChunk(chunk);
    }

    void alloc_chunk(int count) {
        for (int i = 0; i < count; ++i) {
            void* block = std::malloc(sizeof(Chunk));
            if (!TCHECK(block, "new chunk faild")) return;
            Chunk* chunk = new (block) Chunk;
            for (Unit& unit : chunk->units) {
                unit.chunk = chunk;
                m_free.PushFront(&unit);
            }
            m_chunks.PushFront(chunk);
            ++m_chunkCount;
        }
    }

    int ChunkCount() const { return m_chunkCount; }

private:
    struct Chunk;

    struct Unit {
        alignas(T) std::byte storage[sizeof(T)];
        Chunk* chunk = nullptr;
        TLinks<Unit> links;
        std::size_t size = sizeof(Unit);  ///< tells a unit of this pool from other memory
        bool free = true;
    };

    struct Chunk {
        int used = 0;
        TLinks<Chunk> links;
        Unit units[N];
    };

    static bool IsInUse(const void* storage) {
        const auto* unit = static_cast<const Unit*>(storage);
        return unit && !unit->free && unit->size == sizeof(Unit);
    }

    void FreeChunk(Chunk* chunk) {
        for (Unit& unit : chunk->units) {
            if (TCHECK(unit.free, "free chunk list but child chunk is not free")) m_free.Remove(&unit);
        }
        m_chunks.Remove(chunk);
        std::free(chunk);
        --m_chunkCount;
    }

    TList<Unit> m_free;
    TList<Chunk> m_chunks;
    int m_chunkCount = 0;
};

}  // namespace tlib
