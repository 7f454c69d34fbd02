#pragma once

#include "API/IModule.h"

class IUIFriend : public IModule {};

inline IUIFriend* g_uifriend = nullptr;
