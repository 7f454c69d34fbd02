#pragma once

#include "API/IModule.h"

class IComponent : public IModule {};

inline IComponent* g_component = nullptr;
