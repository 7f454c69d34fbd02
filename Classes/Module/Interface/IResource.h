#pragma once

#include "API/IModule.h"

class IResource : public IModule {};

inline IResource* g_resource = nullptr;
