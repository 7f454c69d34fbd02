#pragma once

#include "API/IModule.h"

class IYayaSDK : public IModule {};

inline IYayaSDK* g_yayasdk = nullptr;
