#pragma once

#include "API/IModule.h"

class IConnection : public IModule {};

inline IConnection* g_connection = nullptr;
