/*
 * Adds nothing to IModule and, unlike its sibling interfaces, declares no global pointer.
 */
#pragma once

#include "API/IModule.h"

class IUIInit : public IModule {};
