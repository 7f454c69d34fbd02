#pragma once

#include "API/IModule.h"

class IObject;

/// The hub between the server connections and the battle.
class IGame : public IModule {
public:
    /// Null when there is no battle.
    virtual IObject* GetBattle() = 0;
    virtual void SetBattleID(long long id) = 0;
};

inline IGame* g_game = nullptr;
