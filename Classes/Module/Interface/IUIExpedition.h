#pragma once

#include "API/IModule.h"

/// The expedition ladder.
class IUIExpedition : public IModule {
public:
    /// Reloads the ladder and the damaged tanks, and opens the screen if the account's `reopen_expedition` is set.
    virtual void request_expedition_completion() = 0;
};

inline IUIExpedition* g_uiexpedition = nullptr;
