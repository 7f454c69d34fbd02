/*
 * Delivers events synchronously to the handles registered under a number, at most one per owner
 * and event. Registering and unregistering build a new list and swap it in, while `PushEvent`
 * walks the list it found at its start. Handles may therefore come and go from within a callback.
 */
#include "Core/Events.h"

#include "API/ICore.h"
#include "Core/ServiceSlot.h"

namespace tcore {

Events* Events::GetInstance() {
    return MadeOnFirstUse<Events>();
}

void Events::Shutdown() {
    ServiceSlot<Events>().reset();
}

int Events::Registrations() {
    int count = 0;
    if (const auto& events = ServiceSlot<Events>()) {
        for (const auto& [event, list] : events->m_lists) count += static_cast<int>(list->size());
    }
    return count;
}

Events::List Events::CopyOfList(int event) const {
    const auto found = m_lists.find(event);
    return found == m_lists.end() ? List() : *found->second;
}

// `added` owns the handle from the start, so the early return for a known owner also deletes the
// new handle; the earlier registration stays.
void Events::RegisterEvent(int event, IEventHandle* handle) {
    if (!TCHECK(handle)) return;
    const auto added = std::make_shared<Registration>();
    added->handle.reset(handle);

    List list = CopyOfList(event);
    for (const auto& registration : list) {
        if (registration->handle->GetOwner() == handle->GetOwner()) return;
    }
    list.push_back(added);
    m_lists[event] = std::make_shared<const List>(std::move(list));
}

void Events::UnRegisterEvnet(int event, const void* owner) {
    List list = CopyOfList(event);
    for (const auto& registration : list) registration->removed = registration->handle->GetOwner() == owner;
    std::erase_if(list, [](const auto& registration) { return registration->removed; });
    m_lists[event] = std::make_shared<const List>(std::move(list));
}

void Events::PushEvent(int event, const void* data, int length) {
    const auto found = m_lists.find(event);
    if (found == m_lists.end()) return;
    // Keeps the registrations alive too, so a handle that unregisters itself is not destroyed in
    // mid-call. One added meanwhile first hears the next push.
    const std::shared_ptr<const List> snapshot = found->second;
    for (const auto& registration : *snapshot) {
        if (!registration->removed) registration->handle->PushEvent(GetCore(), data, length);
    }
}

}  // namespace tcore
