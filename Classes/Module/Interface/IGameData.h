#pragma once

#include "API/IModule.h"

class IGameData : public IModule {};

inline IGameData* g_gamedata = nullptr;
