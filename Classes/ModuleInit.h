#pragma once

namespace game {

/// Sets `g_core`, makes every module and launches the core. Once for a process; false when the launch fails.
bool ModuleInit();
/// Takes down what `ModuleInit` made, which the game never does: the core's shutdown, then the modules deleted and
/// every module's global cleared, so that the next `ModuleInit` starts from nothing.
void ModuleShutdown();

}  // namespace game
