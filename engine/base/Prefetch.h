#pragma once

#include <cstdint>

namespace engine {

/// Asks for the first cache lines of an object that will be needed soon. Walks over objects that lie apart on the
/// heap wait mostly for memory; asking for a few ahead lets those fetches overlap.
template <int kLines = 4>
inline void prefetch(const void* object) {
    // By address, since the lines may run past the object's end.
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    for (int line = 0; line < kLines; ++line) __builtin_prefetch(reinterpret_cast<const void*>(address + 64 * line));
}

}  // namespace engine
