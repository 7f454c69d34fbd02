#pragma once

#include "API/IModule.h"

class IUILogin : public IModule {};

inline IUILogin* g_uilogin = nullptr;
