#pragma once

#include <filesystem>

#include "bench/Measure.h"
#include "bench/ServerProcess.h"

/// The real game, played by the driver, against a practice server in a process of its own. Each run of one server
/// begins an hour of game time after the one before, so that the server's clock never goes back.
namespace bench {

/// The frames of a chaos battle of ten tanks.
Run MeasureBattle(ServerProcess& server, int hour, const std::filesystem::path& data);
/// The same with a `Crowd` on the screen.
Run MeasureCrowd(ServerProcess& server, int hour, int crowding);
/// For a folder that the game has started in before. The first frame is the login screen's, and the frame time is that
/// of the slowest switch from the lobby to another scene.
Run MeasureLobby(ServerProcess& server, int hour, const std::filesystem::path& data);

}  // namespace bench
