#pragma once

#include "API/IModule.h"

class IStoreManager : public IModule {};

inline IStoreManager* g_storemgr = nullptr;
