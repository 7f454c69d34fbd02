/*
 * Adds no calls to IModule; g_uiboss is null until set.
 */
#pragma once

#include "API/IModule.h"

class IUIBoss : public IModule {};

inline IUIBoss* g_uiboss = nullptr;
