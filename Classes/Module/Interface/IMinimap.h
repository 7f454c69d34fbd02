#pragma once

#include "API/IModule.h"

class IMinimap : public IModule {};

inline IMinimap* g_minimap = nullptr;
