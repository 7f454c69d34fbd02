#pragma once

#include "API/IModule.h"

class IChat : public IModule {};

inline IChat* g_chat = nullptr;
