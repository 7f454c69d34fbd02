/*
 * Declares the tanks module, which adds nothing to IModule, and its pointer.
 */
#pragma once

#include "API/IModule.h"

class IUITanks : public IModule {};

inline IUITanks* g_uitank = nullptr;
