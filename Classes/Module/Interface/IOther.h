#pragma once

#include "API/IModule.h"

/// Music that heeds the music switch.
class IOther : public IModule {
public:
    virtual void PlayBGM(const char* path, float volume) = 0;
};

inline IOther* g_other = nullptr;
