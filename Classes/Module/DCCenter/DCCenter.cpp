/*
 * Creates, finds and destroys objects by id, with their memory coming from the pools. Creation
 * enters the object in the maps and then runs the created callbacks; destruction runs its
 * callbacks while the object can still be found, and releases it afterwards. Callbacks may destroy
 * the object they are given, so Call looks it up again after each one. Launch has to load the
 * layouts before an object can be created.
 */
#include "Module/DCCenter/DCCenter.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "API/ICore.h"

namespace game {

bool DCCenter::Initialize(tcore::ICore*) {
    g_dccenter = this;
    return true;
}

bool DCCenter::Launch(tcore::ICore* core) {
    m_layouts.Load(std::string(core->GetAssetsPath()) + "dccenter/object/");
    return true;
}

bool DCCenter::Destroy(tcore::ICore*) {
    // The objects go first, because they were created with references into the layouts dropped
    // next.
    ReleaseObjects();
    m_layouts = {};
    return true;
}

IObject* DCCenter::CreateObjectByID(const char* kind, long long id) {
    if (const Object* existing = Find(id)) {
        TFAIL("object %s id %lld is exists", existing->GetName(), id);
        return nullptr;
    }
    const MemonyLayout* attributes = m_layouts.FindAttributes(kind);
    if (!TCHECK(attributes, "what's this, %s", kind)) return nullptr;
    // Attributes are required, but tables are not: a kind whose tables did not load gets an empty
    // span.
    std::span<const TableLayout* const> tables;
    if (const KindLayouts::Tables* loaded = m_layouts.FindTables(kind)) tables = *loaded;

    Object* object = m_pools.objects.Create(kind, id, *attributes, tables, m_pools);
    if (!object) return nullptr;
    // Entered before the callbacks run, so that they can already find the object by its id.
    m_objects[id] = object;
    m_lastIds[object] = id;
    // Null as well when a callback destroyed the new object, so the caller gets no pointer to a
    // released one.
    return Call(m_created, object) ? object : nullptr;
}

void DCCenter::Recove(IObject* object) {
    // The entry outlives the object. After object 7 is destroyed, a second call still reads 7
    // here, but Find gives null and the check below refuses it.
    const auto place = m_lastIds.find(object);
    if (!TCHECK(place != m_lastIds.end())) return;
    const long long id = place->second;
    Object* live = Find(id);
    if (TCHECK(live == object, "where is this object %lld", id)) DestroyObject(live);
}

void DCCenter::CleanupObject() {
    // The callbacks may destroy objects and create new ones, so the ids are collected anew until none is left.
    for (bool destroyedAny = true; destroyedAny;) {
        std::vector<long long> ids;
        for (const auto& entry : m_objects) ids.push_back(entry.first);
        destroyedAny = false;
        for (const long long id : ids) {
            Object* object = Find(id);
            // An object whose destruction is under way does not count, so a call from within a
            // destroyed callback cannot loop forever on that object.
            if (object && DestroyObject(object)) destroyedAny = true;
        }
    }
}

void DCCenter::Callbacks::Add(const char* kind, Handle handle) {
    std::deque<Handle>& handles = kind ? byKind[kind] : anyKind;
    // A null kind stands for all kinds. A handle whose key is listed already is dropped, and the
    // first one stays.
    if (std::ranges::find(handles, handle.key, &Handle::key) == handles.end()) handles.push_back(std::move(handle));
}

Object* DCCenter::Find(long long id) const {
    const auto found = m_objects.find(id);
    return found != m_objects.end() ? found->second : nullptr;
}

bool DCCenter::Call(const Callbacks& callbacks, Object* object) const {
    const long long id = object->GetID();
    const auto callEach = [&](const std::deque<Handle>& handles) {
        // NOLINTNEXTLINE(modernize-loop-convert): a range would dangle when a callback registers another
        for (std::size_t i = 0, count = handles.size(); i < count; ++i) {
            handles[i](g_core, object);
            if (Find(id) != object) return false;
        }
        return true;
    };
    const auto ofKind = callbacks.byKind.find(std::string_view(object->GetName()));
    return callEach(callbacks.anyKind) && (ofKind == callbacks.byKind.end() || callEach(ofKind->second));
}

bool DCCenter::DestroyObject(Object* object) {
    // Stops the recursion when a destroyed callback asks for the same object to be destroyed
    // again.
    if (!object->BeginDestruction()) return false;
    Call(m_destroyed, object);
    // The id is read from the object, so this has to come before Release.
    m_objects.erase(object->GetID());
    object->Release();
    return true;
}

std::vector<const IObject*> DCCenter::Objects() const {
    std::vector<const IObject*> objects;
    for (const auto& entry : m_objects) objects.push_back(entry.second);
    return objects;
}

void DCCenter::ReleaseObjects() {
    while (!m_objects.empty()) m_objects.extract(m_objects.begin()).mapped()->Release();
}

}  // namespace game
