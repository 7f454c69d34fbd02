#pragma once

#include "API/IModule.h"

/// Shows the missiles that the server announces, and what they do.
class IBullet : public IModule {
public:
    /// Ends a bullet where it is: shows its hit effect, removes its row from the battle and destroys its object.
    virtual void RecoverBullet(long long id) = 0;
};

inline IBullet* g_bullet = nullptr;
