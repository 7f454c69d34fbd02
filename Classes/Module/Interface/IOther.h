#pragma once

#include "API/IModule.h"

class IOther : public IModule {};

inline IOther* g_other = nullptr;
