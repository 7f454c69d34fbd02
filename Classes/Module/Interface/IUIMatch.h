#pragma once

#include "API/IModule.h"

class oSERVER_MATCH_LEADER_READY_PUSH;

/// The match room, where a team gets ready.
class IUIMatch : public IModule {
public:
    /// Call before switching to "match".
    virtual void SetData(const oSERVER_MATCH_LEADER_READY_PUSH& push) = 0;
    /// Has the room open with its waiting overlay up.
    virtual void SetNeedLoading() = 0;
};

inline IUIMatch* g_uimatch = nullptr;

namespace game {
/// The payload of `EVENT_MATCH_SELECT_TANK`.
struct SelectTankObj {
    int tank_id = 0;
    int skin_id = 0;
};
}  // namespace game
