#pragma once

#include <memory>
#include <string>

#include "server/Options.h"

namespace server {

class Accounts;
class WebFaults;

/// The practice server. It answers on loopback for as long as the object lives: HTTP on threads of its own, and the
/// game's connections whenever it is pumped.
class Server {
public:
    /// Throws `std::runtime_error`, with a line for the user, when it cannot start.
    explicit Server(const Options& options);
    ~Server();

    /// Does the work of the gate and the battles up to the wall clock's time, without blocking. Call it every few
    /// milliseconds of that clock, always on one thread.
    void Pump();

    /// Where the game finds "version.json" and everything else. Ends in "/".
    std::string UpdateUrl() const;
    int Port() const;
    /// Where the login server, the gate and the battle server listen.
    GamePorts Listening() const;
    const Accounts& GetAccounts() const;
    /// Safe on any thread while the server runs, for a test that gives an account a past.
    Accounts& GetAccounts();

    /// For a test that has the web API misbehave, and counts its requests.
    WebFaults& Faults();

    /// The version that the server asks of the game: that of this build.
    static std::string AppVersion();

private:
    struct Services;
    std::unique_ptr<Services> m_services;
};

}  // namespace server
