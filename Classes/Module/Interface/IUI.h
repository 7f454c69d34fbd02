#pragma once

#include "API/IModule.h"

class IUI : public IModule {};

inline IUI* g_ui = nullptr;
