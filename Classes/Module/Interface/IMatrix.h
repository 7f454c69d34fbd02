#pragma once

#include "API/IModule.h"

class IMatrix : public IModule {};

inline IMatrix* g_matrix = nullptr;
