/*
 * Declares the plotwar module, which adds nothing to IModule, and its pointer.
 */
#pragma once

#include "API/IModule.h"

class IUIPlotwar : public IModule {};

inline IUIPlotwar* g_uiplotwar = nullptr;
