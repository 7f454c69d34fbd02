#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dc {

enum class Type : std::uint8_t { Int64, String, Float };

/// How one attribute of an object, or one column of a table, lies in its block. Values follow each other without
/// padding, so they are copied in and out as bytes.
struct [[gnu::packed]] layout {
    static constexpr std::size_t kMaxName = 64;

    constexpr void SetName(std::string_view text) {
        for (std::size_t i = 0; i < kMaxName; ++i) name[i] = i < text.size() ? text[i] : '\0';
    }

    char name[kMaxName + 1] = {};
    /// The position in the list, and the number by which the battle server names an attribute.
    std::int16_t index = 0;
    std::int32_t offset = 0;
    Type type = Type::Int64;
    /// In bytes; that of a string counts its terminator.
    std::int16_t size = 0;
    /// The client carries these four and never acts on them.
    bool visual = false;
    bool share = false;
    bool save = false;
    bool important = false;
};

/// A type with its size.
struct Storage {
    Type type;
    std::int16_t size;
};

inline constexpr Storage kInt64{Type::Int64, sizeof(std::int64_t)};
inline constexpr Storage kFloat{Type::Float, sizeof(float)};
constexpr Storage String(std::int16_t size) {
    return {Type::String, size};
}

enum Flag : unsigned { kVisual = 1, kShare = 2, kSave = 4, kImportant = 8 };

/// A descriptor that has no place in a block yet.
constexpr layout Describe(std::string_view name, Storage storage, unsigned flags = 0) {
    layout described{.type = storage.type,
                     .size = storage.size,
                     .visual = (flags & kVisual) != 0,
                     .share = (flags & kShare) != 0,
                     .save = (flags & kSave) != 0,
                     .important = (flags & kImportant) != 0};
    described.SetName(name);
    return described;
}

/// The descriptors of `parent`, followed by `own` with the next indexes and offsets.
template <std::size_t Inherited, std::size_t Own>
constexpr auto Extend(const std::array<layout, Inherited>& parent, const layout (&own)[Own]) {
    std::array<layout, Inherited + Own> all;
    std::int16_t index = 0;
    std::int32_t offset = 0;
    const auto append = [&](layout next) {
        next.index = index;
        next.offset = offset;
        offset += next.size;
        all[static_cast<std::size_t>(index++)] = next;
    };
    for (const layout& inherited : parent) append(inherited);
    for (const layout& added : own) append(added);
    return all;
}

}  // namespace dc
