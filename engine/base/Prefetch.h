#pragma once

namespace engine {

/// Asks for the first cache lines of an object that will be needed soon. Walks over objects that lie apart on the
/// heap wait mostly for memory; asking for a few ahead lets those fetches overlap.
template <int kLines = 4>
inline void prefetch(const void* object) {
    const char* bytes = static_cast<const char*>(object);
    for (int line = 0; line < kLines; ++line) __builtin_prefetch(bytes + 64 * line);
}

}  // namespace engine
