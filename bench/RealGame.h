#pragma once

#include <filesystem>

#include "bench/Measure.h"

/// The real game, played by the driver. The practice server runs in the same process, so its time and memory count too.
namespace bench {

/// The frames of a chaos battle of ten tanks.
Run MeasureBattle(const std::filesystem::path& data);
/// The same with a `Crowd` on the screen.
Run MeasureCrowd(int crowding);
/// For a folder that the game has started in before. The first frame is the login screen's, and the frame time is that
/// of the slowest switch from the lobby to another scene.
Run MeasureLobby(const std::filesystem::path& data);

}  // namespace bench
