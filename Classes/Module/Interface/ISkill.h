/*
 * Adds no calls to IModule; g_skill is null until something sets it.
 */
#pragma once

#include "API/IModule.h"

class ISkill : public IModule {};

inline ISkill* g_skill = nullptr;
