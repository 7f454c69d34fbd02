#pragma once

#include "API/IModule.h"

class IUIExpedition : public IModule {
public:
    /// Reloads the ladder, the damaged tanks and the account's progress.
    virtual void request_expedition_completion() = 0;
};

inline IUIExpedition* g_uiexpedition = nullptr;
