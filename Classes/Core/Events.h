#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "API/IEventHandle.h"

namespace tcore {

/// The event bus. A handle that is removed while its event is being dispatched is not called any more.
class Events {
public:
    static Events* GetInstance();
    /// Removes every handle; the next use starts with none.
    static void Shutdown();
    /// How many handles are registered, over all events.
    static int Registrations();

    void RegisterEvent(int event, IEventHandle* handle);
    void UnRegisterEvnet(int event, const void* owner);
    void PushEvent(int event, const void* data, int length);

private:
    struct Registration {
        std::unique_ptr<IEventHandle> handle;
        bool removed = false;
    };
    /// A list is replaced, never changed, so a dispatch has its snapshot by holding on to it.
    using List = std::vector<std::shared_ptr<Registration>>;

    List CopyOfList(int event) const;

    std::unordered_map<int, std::shared_ptr<const List>> m_lists;
};

}  // namespace tcore
