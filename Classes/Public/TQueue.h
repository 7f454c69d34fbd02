#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "Public/CThread.h"

namespace tlib {

/// A ring that hands elements from exactly one producer thread to exactly one consumer thread. The flag of each slot
/// is the only synchronisation. A slot takes no memory before it is first used.
template <class T, int N>
class TQueue {
public:
    TQueue() {}  // not defaulted: value initialisation would then zero every slot
    ~TQueue() {
        for (int i = 0; i < N; ++i) {
            if (m_full[i]) std::destroy_at(&m_slots[i].element);
        }
    }

    /// Producer. Waits while the ring is full.
    void Push(T value) {
        while (IsFull()) NapBriefly();
        std::construct_at(&m_slots[m_write].element, std::move(value));
        m_full[m_write].store(true, std::memory_order_release);
        m_pushed.fetch_add(1, std::memory_order_relaxed);
        m_write = (m_write + 1) % N;
    }
    /// Producer. Whether `Push` would wait.
    bool IsFull() const { return m_full[m_write].load(std::memory_order_acquire); }

    /// Consumer. False when the ring is empty.
    bool Pop(T& out) {
        if (IsEmpty()) return false;
        out = std::move(m_slots[m_read].element);
        std::destroy_at(&m_slots[m_read].element);
        m_full[m_read].store(false, std::memory_order_release);
        m_read = (m_read + 1) % N;
        m_taken.fetch_add(1, std::memory_order_relaxed);
        return true;
    }
    /// Consumer.
    bool IsEmpty() const { return !m_full[m_read].load(std::memory_order_acquire); }

    /// How many elements have gone in and out; equal counts mean an empty ring. Each is written by one side only.
    int Pushed() const { return m_pushed.load(std::memory_order_relaxed); }
    int Taken() const { return m_taken.load(std::memory_order_relaxed); }

private:
    union Slot {
        Slot() {}
        ~Slot() {}
        T element;
    };

    Slot m_slots[N];
    std::atomic<bool> m_full[N] = {};
    int m_read = 0;
    int m_write = 0;
    std::atomic<int> m_taken = 0;
    std::atomic<int> m_pushed = 0;
};

}  // namespace tlib
