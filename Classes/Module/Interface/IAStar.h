#pragma once

#include "API/IModule.h"

/// A demonstration of path finding. The game does not create this module.
class IAStar : public IModule {};
