#pragma once

#include <functional>
#include <type_traits>
#include <utility>

/// A member function of `this`, with its display name, ready to be registered for an event, a scene, a button, a
/// message or any other named callback:
///
///     core->RegisterEvent(EVENT_WAR_START, HANDLER(Camera::on_war_start));
///     core->UnRegisterEvnet(EVENT_WAR_START, HANDLER(Camera::on_war_start));
#define HANDLER(method) ::tcore::BindHandler<&method>(this, #method)

namespace tcore {

template <class Signature>
struct Handler;

/// A callback with an identity and a display name.
template <class Result, class... Args>
struct Handler<Result(Args...)> {
    Handler() = default;
    Handler(std::function<Result(Args...)> callback, const void* identity, const char* displayName)
        : call(std::move(callback)), key(identity), name(displayName) {}
    /// A plain function, whose address is its identity.
    Handler(Result (*function)(Args...), const char* displayName = "")
        : call(function), key(reinterpret_cast<const void*>(function)), name(displayName) {}

    Result operator()(Args... args) const { return call(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(call); }

    std::function<Result(Args...)> call;
    /// The same for every handler made of the same function: what finds a second registration, and what unregisters.
    const void* key = nullptr;
    /// The class and the function, joined by "::". A literal.
    const char* name = "";
};

namespace detail {

template <auto Method>
inline char methodKey;

template <class Class, class Result, class... Args>
Handler<Result(Args...)> HandlerFor(Result (Class::*)(Args...));
template <class Class, class Result, class... Args>
Handler<Result(Args...)> HandlerFor(Result (Class::*)(Args...) const);

}  // namespace detail

/// Use `HANDLER`. The object must outlive the registration.
template <auto Method, class Object>
decltype(detail::HandlerFor(Method)) BindHandler(Object* object, const char* name) {
    return {[object](auto&&... args) { return (object->*Method)(std::forward<decltype(args)>(args)...); },
            &detail::methodKey<Method>, name};
}

}  // namespace tcore
