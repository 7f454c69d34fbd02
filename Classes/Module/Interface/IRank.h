#pragma once

#include "API/IModule.h"

class IRank : public IModule {};

inline IRank* g_rank = nullptr;
