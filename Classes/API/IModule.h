#pragma once

#include "Public/TString.h"

namespace tcore {
class ICore;
}

/// One of the long-lived parts of the game. The core calls `Initialize` on every module and then `Launch` on every
/// module, both in the byte order of their names; a false stops the launch.
class IModule {
public:
    virtual ~IModule() = default;

    /// Publishes the module through its global pointer. Only the modules before it can be reached yet.
    virtual bool Initialize(tcore::ICore* core) = 0;
    /// Registers what the module reacts to.
    virtual bool Launch(tcore::ICore* core) = 0;
    /// Modules live as long as the process, so the core never calls it.
    virtual bool Destroy(tcore::ICore* core) = 0;

    const char* GetName() const { return m_name.c_str(); }
    void SetName(const char* name) { m_name = name; }

private:
    tlib::TString<128> m_name;
};
