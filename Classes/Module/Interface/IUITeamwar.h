#pragma once

#include "API/IModule.h"

class IObject;

/// The overlay of the team battle.
class IUITeamwar : public IModule {
public:
    /// Sets the experience bar, while the team battle is on screen.
    virtual void ChangePlayerExp(tcore::ICore* core, IObject* player) = 0;
};

inline IUITeamwar* g_uiteamwar = nullptr;
