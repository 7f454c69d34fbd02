#pragma once

#include "API/IModule.h"

/// The limited-time activities.
class IActivity : public IModule {
public:
    /// Shows the panel at once, or else puts it in the lobby's queue of pop-ups.
    virtual void ShowActivity(bool direct) = 0;
    virtual void request_activity_red_point() = 0;
};

inline IActivity* g_activity = nullptr;
