#pragma once

#include "API/IModule.h"

class IMove : public IModule {};

inline IMove* g_move = nullptr;
