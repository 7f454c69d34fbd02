#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/desktop/JavaStandIn.h"
#include "server/Options.h"
#include "tests/drive/Driver.h"
#include "tests/support/Paths.h"

namespace server {
class Server;
}

namespace drive {

struct RunOptions {
    /// Of the window, in pixels.
    int width = 1280;
    int height = 720;
    /// Where the game and its practice server keep their files; when empty, in a temporary folder.
    std::filesystem::path data = {};
    /// Of a server that is already running, at whose pace time then passes. When empty the run has its own.
    std::string updateUrl = {};
    /// The server of `updateUrl` keeps to this run's clock, which `pump` tells it, so time need not wait for the
    /// system's.
    bool serverKeepsGameTime = false;
    /// Given the run's own server's update address, the one that the game is to use in its place, for what stands
    /// between them. Called before the game is launched.
    std::function<std::string(const std::string&)> route = {};
    /// How long after the usual time a run with its own server begins.
    std::chrono::hours later = {};
    /// For the run's own server; its folders are filled in.
    server::Options server = {};
    /// Called after the run's own server is pumped, for what stands between it and the game.
    std::function<void()> pump = {};
    /// How many transfers under way something between the game and its server holds back until game time passes.
    std::function<int()> heldWork = {};
};

/// The real game from its boot, without a display, with a practice server and a driver to play it. Its end takes the
/// game down (`EndTheGame`), so that a process may hold one run after another. Throws `std::runtime_error` when it
/// cannot start.
class GameRun {
public:
    explicit GameRun(const RunOptions& options = {});
    ~GameRun();

    Driver& Player() { return m_driver; }
    /// Only for a run that has its own, and while it runs.
    server::Server& Server() { return *m_server; }
    /// The run's own server goes, as if its process had ended.
    void StopServer();
    /// And comes back on the same update port, with the same accounts.
    void RestartServer();
    /// What stands in for the Java side.
    host::JavaStandIn& Platform() { return *m_java; }
    /// Where the game keeps its files, and its server in "server/".
    const std::filesystem::path& DataFolder() const { return m_data; }
    /// One line for each check of the game that has failed so far.
    std::vector<std::string> FailedChecks() const;
    /// Every session and login token of the server's that the game has held at the end of a step, to look for in its
    /// files.
    std::vector<std::string> TokensHeld() const { return {m_tokens.begin(), m_tokens.end()}; }

private:
    void StartServer();
    void Pump();
    /// Transfers under way that are held back on purpose: by the own server's faults, or by what stands between.
    int HeldWork() const;
    void NoteTokens();

    test::TempDir m_temporary;
    test::SteppedClock m_clock;
    std::filesystem::path m_data;
    const bool m_hasOwnServer;
    /// Time waits for the system's clock.
    const bool m_paced;
    server::Options m_serverOptions;
    std::function<void()> m_pump;
    std::unique_ptr<server::Server> m_server;
    std::optional<host::JavaStandIn> m_java;
    Driver m_driver;
    std::function<int()> m_heldWork;
    std::set<std::string> m_tokens;
    /// As the settings hold it, so that it is opened only when it changes.
    std::string m_sealedLoginToken;
};

}  // namespace drive
