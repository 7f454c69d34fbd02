#pragma once

#include "API/IModule.h"

class IUIStore : public IModule {};

inline IUIStore* g_uistore = nullptr;
