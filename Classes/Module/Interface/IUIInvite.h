#pragma once

#include "API/IModule.h"

class IUIInvite : public IModule {};

inline IUIInvite* g_uiinvite = nullptr;
