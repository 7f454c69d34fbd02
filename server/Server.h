#pragma once

#include <memory>
#include <string>

#include "server/Options.h"

namespace server {

/// The practice server. It answers on loopback, on threads of its own, for as long as the object lives.
class Server {
public:
    /// Throws `std::runtime_error`, with a line for the user, when it cannot start.
    explicit Server(const Options& options);
    ~Server();

    /// Where the game finds "version.json" and everything else. Ends in "/".
    std::string UpdateUrl() const;
    int Port() const;

    /// The version that the server asks of the game: that of this build.
    static std::string AppVersion();

private:
    struct Services;
    std::unique_ptr<Services> m_services;
};

}  // namespace server
