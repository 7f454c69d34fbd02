#pragma once

#include <cstddef>
#include <utility>

namespace engine {

/// What the engine keeps in memory for pictures and sound, so that a measurement can tell where memory goes.
enum class Holding { Pictures, Sound };

/// Counts its bytes under a kind for as long as it lives. Moving hands the count on.
class HeldBytes {
public:
    HeldBytes() = default;
    HeldBytes(Holding kind, std::size_t bytes);
    ~HeldBytes();
    HeldBytes(HeldBytes&& other) noexcept : m_kind(other.m_kind), m_bytes(std::exchange(other.m_bytes, 0)) {}
    HeldBytes& operator=(HeldBytes&& other) noexcept;
    HeldBytes(const HeldBytes&) = delete;
    HeldBytes& operator=(const HeldBytes&) = delete;

    /// What all of a kind hold now, on any thread.
    static std::size_t total(Holding kind);

private:
    Holding m_kind = Holding::Pictures;
    std::size_t m_bytes = 0;
};

}  // namespace engine
