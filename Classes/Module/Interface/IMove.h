#pragma once

#include "API/IModule.h"

class IObject;

namespace game::events {

/// The payload of `EVENT_GLIDE`: the two axes between which the way of the host is blocked.
struct oglide {
    int from = 0;
    int to = 0;
};

}  // namespace game::events

/// Moves the tanks between the messages of the server.
class IMove : public IModule {
public:
    /// Whether the tank, where it stands, would face an obstacle at that angle.
    virtual bool CheckGlide(IObject* object, int angle) = 0;
};

inline IMove* g_move = nullptr;
