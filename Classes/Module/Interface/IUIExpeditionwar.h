/*
 * Adds no calls to IModule; g_uiexpeditionwar is null until set, and is separate from
 * g_uiexpedition.
 */
#pragma once

#include "API/IModule.h"

class IUIExpeditionwar : public IModule {};

inline IUIExpeditionwar* g_uiexpeditionwar = nullptr;
