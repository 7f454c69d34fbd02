#pragma once

namespace engine {

/// The process's one T, made on first use and never destroyed, so that worker threads that are still running
/// when the process exits never meet a dead object.
template <class T>
T& immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace engine
