#pragma once

#include "API/IModule.h"

class IUIMatch : public IModule {};

inline IUIMatch* g_uimatch = nullptr;
