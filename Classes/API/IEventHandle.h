#pragma once

#include <type_traits>
#include <utility>

#include "API/Handler.h"
#include "Public/MultiSys.h"

class IJoyButton;
class IObject;
class ISession;

namespace engine {
struct Touch;
}

namespace tcore {

class ICore;

/// The length that an object is pushed with: one for each kind of object that events carry, and none the size of a
/// value, so that a handler never takes one for another.
constexpr int ObjectLength(const IObject*) {
    return -1;
}
constexpr int ObjectLength(const ISession*) {
    return -2;
}
constexpr int ObjectLength(const IJoyButton*) {
    return -3;
}
constexpr int ObjectLength(const engine::Touch*) {
    return -4;
}

/// One handler on the event bus.
class IEventHandle {
public:
    IEventHandle(const void* owner, const char* name) : m_owner(owner), m_name(name) {}
    virtual ~IEventHandle() = default;

    virtual void PushEvent(ICore* core, const void* data, int length) const = 0;

    /// What tells it from the other handles of its event.
    const void* GetOwner() const { return m_owner; }
    const char* GetName() const { return m_name; }

private:
    const void* m_owner;
    const char* m_name;
};

/// Ignores any payload.
class CEventHandle final : public IEventHandle {
public:
    explicit CEventHandle(Handler<void(ICore*)> handler)
        : IEventHandle(handler.key, handler.name), m_call(std::move(handler.call)) {}

    void PushEvent(ICore* core, const void*, int) const override { m_call(core); }

private:
    std::function<void(ICore*)> m_call;
};

/// Takes a value. A payload of another size is a failed check, and the handler is not called.
template <class T>
class EventHandle final : public IEventHandle {
public:
    template <class Parameter>
    explicit EventHandle(Handler<void(ICore*, Parameter)> handler)
        : IEventHandle(handler.key, handler.name), m_call(std::move(handler.call)) {}

    void PushEvent(ICore* core, const void* data, int length) const override {
        if (TCHECK(data && length == static_cast<int>(sizeof(T)))) m_call(core, *static_cast<const T*>(data));
    }

private:
    std::function<void(ICore*, const T&)> m_call;
};

/// Takes the very object that was pushed, or null. Any other payload is a failed check.
template <class T>
class PEventHandle final : public IEventHandle {
public:
    explicit PEventHandle(Handler<void(ICore*, T*)> handler)
        : IEventHandle(handler.key, handler.name), m_call(std::move(handler.call)) {}

    void PushEvent(ICore* core, const void* data, int length) const override {
        T* object = static_cast<T*>(const_cast<void*>(data));
        if (TCHECK(length == ObjectLength(object))) m_call(core, object);
    }

private:
    std::function<void(ICore*, T*)> m_call;
};

}  // namespace tcore
