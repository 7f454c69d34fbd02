#pragma once

#include "API/IModule.h"

class IBullet : public IModule {};

inline IBullet* g_bullet = nullptr;
