#pragma once

#include "engine/base/Geometry.h"

namespace tcore {

/// What darkens the screen behind a dialog and during a wait.
inline constexpr engine::Color kShadeColor{0, 0, 0, 150};

/// The local z of dialogs on a scene layer, and that of the waiting animation in front of them.
inline constexpr int kDialogZ = 2500;
inline constexpr int kWaitingZ = kDialogZ + 1;

}  // namespace tcore
