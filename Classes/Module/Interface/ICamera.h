#pragma once

#include "API/IModule.h"

/// Keeps one tank at the centre of the window.
class ICamera : public IModule {
public:
    /// The object need not exist yet.
    virtual void SetFollow(long long id) = 0;
};

inline ICamera* g_camera = nullptr;
