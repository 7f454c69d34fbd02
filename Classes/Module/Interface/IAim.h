#pragma once

#include "API/IModule.h"

class IAim : public IModule {};

inline IAim* g_aim = nullptr;
