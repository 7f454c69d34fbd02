#pragma once

#include "API/IModule.h"

class ITDSDK : public IModule {
public:
    virtual void PushCustomEvent(const char* event, const char* value, const char* extra) = 0;
};

inline ITDSDK* g_tdsdk = nullptr;
