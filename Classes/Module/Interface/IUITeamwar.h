#pragma once

#include "API/IModule.h"

class IUITeamwar : public IModule {};

inline IUITeamwar* g_uiteamwar = nullptr;
