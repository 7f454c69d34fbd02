#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything held through `Ref`: nodes, actions, textures, listeners. Main thread only.
///
/// An object that loses its last holder is not destroyed on the spot but at the end of the frame, so a raw pointer
/// is good for the rest of the call it was obtained in. Whatever is kept longer must be a `Ref`.
class RefCounted {
public:
    RefCounted() = default;
    /// A copy starts without holders.
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) = delete;

    /// Destroys every object that nobody holds. The frame loop calls it.
    static void collect();

protected:
    virtual ~RefCounted() = default;

private:
    template <class>
    friend class Ref;

    void retain() { ++m_holders; }
    void release() {
        if (--m_holders == 0) abandon();
    }
    void abandon();

    int m_holders = 0;
    bool m_abandoned = false;
};

/// A counted hold on an object. Converts to and from a raw pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_counted(object) {
        if (m_counted) m_counted->retain();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted) {
        if (m_counted) m_counted->retain();
    }
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_counted(std::exchange(other.m_counted, nullptr)) {}
    ~Ref() {
        if (m_counted) m_counted->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
    RefCounted* m_counted = nullptr;  // kept apart so that a header may hold a Ref to a type it only declares
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
