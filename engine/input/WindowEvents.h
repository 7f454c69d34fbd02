#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Application;
class Window;

/// Hands what the desktop has reported since the last call to `input()` and to the application.
void dispatchWindowEvents(const Window& window, Application& application);

/// Switches the desktop's text entry on, for a text at `area` in design units, and off.
void startTextEntry(const Rect& area);
void stopTextEntry();

}  // namespace engine
