#pragma once

#include "API/IModule.h"

class IDCCenter : public IModule {};

inline IDCCenter* g_dccenter = nullptr;
