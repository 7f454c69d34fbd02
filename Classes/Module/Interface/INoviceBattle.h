/*
 * Gives the battle guide module its own type and a global pointer, null at start.
 */
#pragma once

#include "API/IModule.h"

class INoviceBattle : public IModule {};

inline INoviceBattle* g_novicebattle = nullptr;
