#pragma once

#include "API/IModule.h"

class IMap : public IModule {};

inline IMap* g_map = nullptr;
