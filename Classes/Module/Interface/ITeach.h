#pragma once

#include "API/IModule.h"

class ITeach : public IModule {};

inline ITeach* g_teach = nullptr;
