#pragma once

#include "API/IModule.h"

class IUIDataCount : public IModule {};

inline IUIDataCount* g_uidatacount = nullptr;
