#pragma once

#include <atomic>
#include <mutex>
#include <random>
#include <string>

#include "server/Options.h"
#include "tests/faults/network/Proxy.h"

namespace faults {

/// Stands between the game and its practice server and makes it answer late, by a different while each time: the web
/// server's answers are held back on its threads until enough game time has passed, and the game servers' bytes go
/// through the relay of the bad network, with a wide jitter. Until told to behave.
class Delays {
public:
    explicit Delays(unsigned seed);

    /// Where the game is to connect to the game servers, and where these listen.
    server::GamePorts Ports() const { return m_proxy.Ports(); }
    void Aim(const server::GamePorts& servers) { m_proxy.Aim(servers); }
    /// On the main thread, as `drive::RunOptions::pump`.
    void Pump() { m_proxy.Pump(); }

    /// As `server::Options::holdRequest`, on the web server's threads.
    void Hold(const std::string& path);
    /// The game's jobs that wait for answers held back now, as `drive::RunOptions::heldWork`: each answer keeps two
    /// pending, the game's request and the engine's transfer that carries it.
    int Held() const { return kJobsPerAnswer * m_held; }
    /// The web server answers at once from now on, and the relay keeps only its short delay.
    void Behave() { m_calm = true; }

    /// Answers held back so far.
    int HeldInAll() const { return m_heldInAll; }

private:
    static constexpr int kJobsPerAnswer = 2;

    Proxy m_proxy;
    std::mutex m_mutex;
    std::minstd_rand m_random;
    std::atomic<int> m_held = 0;
    std::atomic<int> m_heldInAll = 0;
    std::atomic<bool> m_calm = false;
};

}  // namespace faults
