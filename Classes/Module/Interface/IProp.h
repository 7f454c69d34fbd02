/*
 * Adds no calls to IModule; g_prop is null until something sets it.
 */
#pragma once

#include "API/IModule.h"

class IProp : public IModule {};

inline IProp* g_prop = nullptr;
