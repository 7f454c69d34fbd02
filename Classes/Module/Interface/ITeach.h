#pragma once

#include "API/IModule.h"

enum eMatchType : int;

/// The picture guides of the game modes.
class ITeach : public IModule {
public:
    /// Leaving the guide pushes the mode's event that asks for a team.
    virtual void ShowNewbieGuide(eMatchType type) = 0;
};

inline ITeach* g_teach = nullptr;
