#pragma once

#include <sys/types.h>

#include <atomic>
#include <string>

#include "server/Options.h"

namespace bench {

/// The practice server in a process of its own, so that neither its time nor its memory counts as the game's. Its
/// clock is the stepped clock of whichever game run tells it the time, one run after another.
class ServerProcess {
public:
    /// Throws `std::runtime_error` when the server does not start.
    explicit ServerProcess(const server::Options& options);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& UpdateUrl() const { return m_updateUrl; }

    /// For a game run's pump: gives the server the game's time. While it keeps pace, this returns only once the server
    /// has done a round of work since, as if it were pumped in the game's process.
    void TellTime() const;
    /// Off for the frames that are measured, so that the server works beside them, as it would on another machine.
    void KeepPace(bool keep) { m_keepsPace = keep; }

private:
    struct Shared {
        std::atomic<long long> now;
        /// Rounds of work that the game has asked for, and the last that the server began after it was asked.
        std::atomic<long long> asked;
        std::atomic<long long> answered;
        std::atomic<bool> stop;
    };

    [[noreturn]] static void Serve(const server::Options& options, Shared& shared, int output);

    Shared* m_shared;
    pid_t m_child = -1;
    std::string m_updateUrl;
    bool m_keepsPace = true;
};

}  // namespace bench
