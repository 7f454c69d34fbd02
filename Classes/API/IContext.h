#pragma once

#include <cstring>
#include <type_traits>

namespace tcore {

/// Eight bytes of the caller's that travel with a timer or a request: mostly an id.
class IContext {
public:
    constexpr IContext(long long value = 0) : m_value(value) {}
    constexpr long long Value() const { return m_value; }
    constexpr int Int() const { return static_cast<int>(m_value); }

    /// Any other small value, to be read with `As` of the same type.
    // NOLINTBEGIN(bugprone-sizeof-expression): T is often a pointer, and its own size is the one meant
    template <class T>
    static IContext Of(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(long long));
        IContext context;
        std::memcpy(&context.m_value, &value, sizeof(T));
        return context;
    }
    template <class T>
    T As() const {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(long long));
        T value;
        std::memcpy(static_cast<void*>(&value), &m_value, sizeof(T));
        return value;
    }
    // NOLINTEND(bugprone-sizeof-expression)

    constexpr bool operator==(const IContext&) const = default;

private:
    long long m_value;
};

}  // namespace tcore
