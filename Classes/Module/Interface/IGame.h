#pragma once

#include "API/IModule.h"

class IGame : public IModule {};

inline IGame* g_game = nullptr;
