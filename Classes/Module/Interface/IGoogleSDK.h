#pragma once

#include "API/IModule.h"

class IGoogleSDK : public IModule {};

inline IGoogleSDK* g_google = nullptr;
