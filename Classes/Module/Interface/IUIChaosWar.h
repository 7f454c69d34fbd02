#pragma once

#include "API/IModule.h"

class IObject;

/// The overlay of the chaos battle.
class IUIChaosWar : public IModule {
public:
    /// Sets the experience bar, while the chaos battle is on screen.
    virtual void ChangePlayerExp(tcore::ICore* core, IObject* player) = 0;
};

inline IUIChaosWar* g_uichaoswar = nullptr;
