#pragma once

#include "API/IModule.h"

class IUIMain : public IModule {
public:
    /// Asks whether the newcomer's reward can be collected.
    virtual void request_have_rookie() = 0;
    virtual void request_get_season_reward(tcore::ICore* core) = 0;
};

inline IUIMain* g_uimain = nullptr;
