#pragma once

#include "API/IModule.h"

class ILDB : public IModule {};

inline ILDB* g_ldb = nullptr;
