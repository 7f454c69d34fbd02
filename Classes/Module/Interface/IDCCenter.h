#pragma once

#include <utility>

#include "API/Handler.h"
#include "API/IModule.h"
#include "Module/Interface/Attributes.h"
#include "Module/Interface/IObject.h"

/// The data centre: it owns every entity of a battle, and finds each by the id that the server gave it.
class IDCCenter : public IModule {
public:
    using Handle = tcore::Handler<void(tcore::ICore*, IObject*)>;

    /// A zeroed object of a kind such as `dc::bullet::kKind`. Null, with a failed check, when the id is taken or the
    /// kind unknown.
    virtual IObject* CreateObjectByID(const char* kind, long long id) = 0;
    /// Null when there is none.
    virtual IObject* FindObject(long long id) = 0;
    /// Destroys an object. One that is gone already is a failed check.
    virtual void Recove(IObject* object) = 0;
    /// Destroys every object.
    virtual void CleanupObject() = 0;

    /// For the objects of one kind or, with a null kind, of all. The object can be found and read during the call.
    /// Registering a function again changes nothing.
    virtual void RegisterCreatedCall(const char* kind, Handle handle) = 0;
    virtual void RegisterDestoryedCall(const char* kind, Handle handle) = 0;

    void RegisterAnyCreatedCall(Handle handle) { RegisterCreatedCall(nullptr, std::move(handle)); }
    void RegisterAnyDestoryedCall(Handle handle) { RegisterDestoryedCall(nullptr, std::move(handle)); }
};

inline IDCCenter* g_dccenter = nullptr;
