#pragma once

#include "API/IModule.h"

class IActivity : public IModule {};

inline IActivity* g_activity = nullptr;
