#pragma once

#include "API/IModule.h"

class IPhone : public IModule {};

inline IPhone* g_phone = nullptr;
