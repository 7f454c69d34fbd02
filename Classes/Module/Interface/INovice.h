#pragma once

#include "API/IModule.h"

class INovice : public IModule {};

inline INovice* g_novice = nullptr;
