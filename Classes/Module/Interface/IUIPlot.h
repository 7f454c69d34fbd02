/*
 * Declares the plot screen's module, which adds nothing to IModule, and its pointer.
 */
#pragma once

#include "API/IModule.h"

class IUIPlot : public IModule {};

inline IUIPlot* g_uiplot = nullptr;
