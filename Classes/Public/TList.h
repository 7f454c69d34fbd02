#pragma once

namespace tlib {

template <class T>
struct TLinks {
    T* previous = nullptr;
    T* next = nullptr;
};

/// A doubly linked list through the member `TLinks<T> links` of elements that it does not own.
template <class T>
class TList {
public:
    bool IsEmpty() const { return !m_head; }

    void PushFront(T* element) { Link(element, nullptr, m_head); }
    void PushBack(T* element) { Link(element, m_tail, nullptr); }

    /// Null when the list is empty.
    T* PopFront() {
        T* element = m_head;
        if (element) Remove(element);
        // NOLINTNEXTLINE(clang-analyzer-unix.Malloc): the analyzer cannot rule out an element linked to itself
        return element;
    }

    void Remove(T* element) {
        const auto [previous, next] = element->links;
        (previous ? previous->links.next : m_head) = next;
        (next ? next->links.previous : m_tail) = previous;
        element->links = {};
    }

private:
    void Link(T* element, T* previous, T* next) {
        element->links = {previous, next};
        (previous ? previous->links.next : m_head) = element;
        (next ? next->links.previous : m_tail) = element;
    }

    T* m_head = nullptr;
    T* m_tail = nullptr;
};

}  // namespace tlib
