#pragma once

namespace game {

/// Sets `g_core`, makes every module and launches the core. Once for a process; false when the launch fails.
bool ModuleInit();

}  // namespace game
