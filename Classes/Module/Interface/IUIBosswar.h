/*
 * Adds no calls to IModule; g_uibosswar is null until set, and is separate from g_uiboss.
 */
#pragma once

#include "API/IModule.h"

class IUIBosswar : public IModule {};

inline IUIBosswar* g_uibosswar = nullptr;
