#pragma once

#include "API/IModule.h"

class ICamera : public IModule {};

inline ICamera* g_camera = nullptr;
