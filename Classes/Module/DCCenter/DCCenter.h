#pragma once

#include <deque>
#include <map>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <vector>

#include "Module/DCCenter/KindLayouts.h"
#include "Module/DCCenter/Pools.h"
#include "Module/Interface/IDCCenter.h"

namespace game {

class DCCenter final : public IDCCenter {
public:
    ~DCCenter() override { ReleaseObjects(); }

    bool Initialize(tcore::ICore* core) override;
    /// Loads the layouts, and succeeds even when some are broken.
    bool Launch(tcore::ICore* core) override;
    /// Drops the objects, without their destruction callbacks, and the layouts.
    bool Destroy(tcore::ICore* core) override;

    IObject* CreateObjectByID(const char* kind, long long id) override;
    IObject* FindObject(long long id) override { return Find(id); }
    void Recove(IObject* object) override;
    void CleanupObject() override;

    void RegisterCreatedCall(const char* kind, Handle handle) override { m_created.Add(kind, std::move(handle)); }
    void RegisterDestoryedCall(const char* kind, Handle handle) override { m_destroyed.Add(kind, std::move(handle)); }

    /// Every object, in no order.
    std::vector<const IObject*> Objects() const;

private:
    /// Deques, because a handle that is running must not move when it registers another.
    struct Callbacks {
        void Add(const char* kind, Handle handle);

        std::deque<Handle> anyKind;
        std::map<std::string, std::deque<Handle>, std::less<>> byKind;
    };

    Object* Find(long long id) const;
    /// Stops, with false, when a callback has destroyed the object.
    bool Call(const Callbacks& callbacks, Object* object) const;
    /// False for an object whose destruction is under way already.
    bool DestroyObject(Object* object);
    void ReleaseObjects();

    KindLayouts m_layouts;
    Pools m_pools;
    std::pmr::unordered_map<long long, Object*> m_objects{&m_pools.containers};
    /// The id that each place of the pool held last. It lets `Recove` refuse a stale pointer without following it.
    std::pmr::unordered_map<const IObject*, long long> m_lastIds{&m_pools.containers};
    Callbacks m_created;
    Callbacks m_destroyed;
};

}  // namespace game
