#pragma once

#include "API/IModule.h"

class IShader : public IModule {};

inline IShader* g_shader = nullptr;
