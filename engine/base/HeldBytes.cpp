/*
 * Keeps one running byte total per kind, raised and lowered as counting objects come and go.
 */
#include "engine/base/HeldBytes.h"

#include <array>
#include <atomic>

namespace engine {
namespace {

// One slot for each value of `Holding`, which is the index.
std::array<std::atomic<std::size_t>, 2> g_held{};

std::atomic<std::size_t>& heldOf(Holding kind) {
    return g_held[static_cast<std::size_t>(kind)];
}

}  // namespace

HeldBytes::HeldBytes(Holding kind, std::size_t bytes) : m_kind(kind), m_bytes(bytes) {
    heldOf(m_kind).fetch_add(m_bytes, std::memory_order_relaxed);
}

HeldBytes::~HeldBytes() {
    heldOf(m_kind).fetch_sub(m_bytes, std::memory_order_relaxed);
}

HeldBytes& HeldBytes::operator=(HeldBytes&& other) noexcept {
    // Only this object's old bytes leave the total, since the other's are counted already: 100
    // taking over 40 turns 140 into 40.
    if (this != &other) {
        heldOf(m_kind).fetch_sub(m_bytes, std::memory_order_relaxed);
        m_kind = other.m_kind;
        m_bytes = std::exchange(other.m_bytes, 0);
    }
    return *this;
}

std::size_t HeldBytes::total(Holding kind) {
    return heldOf(kind).load(std::memory_order_relaxed);
}

}  // namespace engine
