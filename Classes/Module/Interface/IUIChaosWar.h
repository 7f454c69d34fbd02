#pragma once

#include "API/IModule.h"

class IUIChaosWar : public IModule {};

inline IUIChaosWar* g_uichaoswar = nullptr;
