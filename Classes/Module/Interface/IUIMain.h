#pragma once

#include "API/IModule.h"

class IUIMain : public IModule {};

inline IUIMain* g_uimain = nullptr;
