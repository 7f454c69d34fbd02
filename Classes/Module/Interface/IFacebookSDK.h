#pragma once

#include "API/IModule.h"

class IFacebookSDK : public IModule {};

inline IFacebookSDK* g_fbsdk = nullptr;
