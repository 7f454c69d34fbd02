#pragma once

#include "API/IModule.h"

class IControl : public IModule {};

inline IControl* g_control = nullptr;
