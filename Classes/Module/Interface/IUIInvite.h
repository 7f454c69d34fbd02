#pragma once

#include "API/IModule.h"

enum eMatchType : int;

/// The team room, where a team gathers.
class IUIInvite : public IModule {
public:
    /// Call before switching to "invite".
    virtual void SetData(long long leaderId, eMatchType type) = 0;
    virtual eMatchType GetMatchType() const = 0;
};

inline IUIInvite* g_uiinvite = nullptr;
