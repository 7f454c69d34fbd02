#pragma once

#include "API/IModule.h"

class IUIExpedition : public IModule {};

inline IUIExpedition* g_uiexpedition = nullptr;
