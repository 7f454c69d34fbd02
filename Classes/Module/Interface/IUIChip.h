/*
 * Adds no calls to IModule; g_uichip is null until set.
 */
#pragma once

#include "API/IModule.h"

class IUIChip : public IModule {};

inline IUIChip* g_uichip = nullptr;
