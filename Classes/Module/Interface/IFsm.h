#pragma once

#include "API/IModule.h"

class IFsm : public IModule {};

inline IFsm* g_fsm = nullptr;
