#pragma once

#include "API/IModule.h"

class ITDSDK : public IModule {};

inline ITDSDK* g_tdsdk = nullptr;
