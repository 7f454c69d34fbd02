#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace server {

/// What a new account starts with.
enum class Preset { Fresh, Veteran };

/// Ports of the login server, the gate and the battle server.
struct GamePorts {
    int login = 0;
    int gate = 0;
    int battle = 0;
};

struct Options {
    /// The port of the update address. With 0 every port is one that happens to be free.
    int port = 0;
    /// The resource tree as the asset build writes it, with its "md5file.json".
    std::filesystem::path resources = {};
    /// Where accounts are kept. When empty, nothing outlives the server.
    std::filesystem::path data = {};
    Preset preset = Preset::Fresh;
    /// In place of each mode's own length.
    std::optional<int> battleSeconds = {};
    /// Makes chance repeat itself.
    std::optional<unsigned> seed = {};
    /// The ports that the game is told to connect to, for a relay that stands in front of the listeners. A port of 0
    /// is the listener's own.
    GamePorts announced = {};
    /// Called on the web server's threads as each request comes, with its path, before it is answered: a test may
    /// hold the answer back there for a while.
    std::function<void(const std::string& path)> holdRequest = {};
};

}  // namespace server
