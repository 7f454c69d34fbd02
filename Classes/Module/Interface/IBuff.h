/*
 * Adds nothing to `IModule` but a distinct type, whose global pointer starts null.
 */
#pragma once

#include "API/IModule.h"

class IBuff : public IModule {};

inline IBuff* g_buff = nullptr;
