/*
 * Forks the server and steers it through a block of shared memory; a pipe carries its URL back
 * once, at the start. `TellTime` stores the time and raises `asked`, and the loop in `Serve` pumps
 * and publishes the round it had seen as `answered`. Game processes forked later share the same
 * block, so the counts run on from one to the next.
 */
#include "bench/ServerProcess.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "engine/base/Clock.h"
#include "server/Server.h"
#include "tests/support/SteppedClock.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// How long the server rests when no time has passed since its last round.
constexpr auto kIdlePause = 50us;
/// A server that takes longer than this over one round has gone.
constexpr auto kMostRoundTime = 5s;
constexpr std::size_t kLongestUrl = 256;

/// The server's clock: what the game last told it.
class ToldClock final : public engine::ClockSource {
public:
    // Takes over the clock of the whole process, so it is made before the server that reads it.
    explicit ToldClock(const std::atomic<long long>& now) : m_now(now) { engine::setClockSource(this); }
    ~ToldClock() override { engine::setClockSource(nullptr); }
    long long microseconds() const override { return m_now.load(); }

private:
    const std::atomic<long long>& m_now;
};

}  // namespace

[[noreturn]] void ServerProcess::Serve(const server::Options& options, Shared& shared, int output) {
    // If the parent died without setting `stop`, the loop below would otherwise run on forever.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    try {
        const ToldClock clock(shared.now);
        server::Server server(options);
        const std::string url = server.UpdateUrl();
        if (write(output, url.data(), url.size()) != static_cast<ssize_t>(url.size())) _exit(EXIT_FAILURE);
        close(output);
        while (!shared.stop) {
            // Read before the pump, so that a request arriving during it is not taken as answered:
            // if 7 was read and 8 comes meanwhile, 7 is published and 8 waits for another round.
            const long long round = shared.asked.load();
            server.Pump();
            if (shared.answered.exchange(round) == round) std::this_thread::sleep_for(kIdlePause);
        }
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        std::cerr << "tank-bench: " << error.what() << '\n';
    }
    _exit(EXIT_FAILURE);
}

ServerProcess::ServerProcess(const server::Options& options)
    : m_shared(static_cast<Shared*>(
          mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
    if (m_shared == MAP_FAILED) throw std::runtime_error("cannot share the clock with the server");
    const long long start = std::chrono::microseconds(test::SteppedClock::kDefaultStart).count();
    new (m_shared) Shared{{start}, {0}, {0}, {false}};
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    m_child = fork();
    if (m_child == 0) {
        close(ends[0]);
        Serve(options, *m_shared, ends[1]);
    }
    // With this end closed, a child that exits before sending its URL ends the read instead of
    // blocking it.
    close(ends[1]);
    char url[kLongestUrl];
    const ssize_t length = m_child < 0 ? -1 : read(ends[0], url, sizeof url);
    close(ends[0]);
    if (length <= 0) throw std::runtime_error("the practice server did not start");
    m_updateUrl.assign(url, static_cast<std::size_t>(length));
}

// Ends the server for every process that shares it. A forked run leaves by `_exit` and so never
// gets here.
ServerProcess::~ServerProcess() {
    m_shared->stop = true;
    if (m_child > 0) waitpid(m_child, nullptr, 0);
    munmap(m_shared, sizeof(Shared));
}

void ServerProcess::TellTime() const {
    // Stored before `asked` is raised, so a server that sees the new round also sees its time.
    m_shared->now = engine::wallClockMicros();
    const long long round = ++m_shared->asked;
    if (!m_keepsPace) return;
    const auto giveUp = std::chrono::steady_clock::now() + kMostRoundTime;
    while (m_shared->answered.load() < round) {
        if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("the practice server stopped");
        std::this_thread::yield();
    }
}

}  // namespace bench
