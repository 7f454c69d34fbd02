#pragma once

#include <memory>

namespace tcore {

/// Where the process keeps its one T of a core service. The service makes itself on first use and puts itself back
/// to nothing in its `Shutdown`, which the game never calls; the slot itself is never destroyed, so that threads still
/// running at exit never meet a dead one.
template <class T>
std::unique_ptr<T>& ServiceSlot() {
    static auto* const slot = new std::unique_ptr<T>();
    return *slot;
}

/// The service in its slot, made there if there is none.
template <class T>
T* MadeOnFirstUse() {
    auto& slot = ServiceSlot<T>();
    if (!slot) slot = std::make_unique<T>();
    return slot.get();
}

}  // namespace tcore
