#pragma once

#include "API/IModule.h"

class IConfig : public IModule {};

inline IConfig* g_config = nullptr;
