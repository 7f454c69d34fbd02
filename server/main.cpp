/*
 * Reads the command line, starts the server and pumps it on the main thread until SIGINT or
 * SIGTERM arrives. The update address goes to standard output and errors go to standard error. The
 * exit code tells a wrong command line, 2, from a failure while starting or running.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/Server.h"

namespace {

constexpr int kDefaultPort = 8080;
constexpr int kLongestBattleSeconds = 3600;
constexpr int kWrongUsage = 2;
// The wait for a stop signal doubles as the pause between two pumps. 4,000,000 ns are 4 ms, so
// Pump runs at most about 250 times a second.
constexpr timespec kPumpInterval{.tv_sec = 0, .tv_nsec = 4'000'000};

void DeclareOptions(CLI::App& app, server::Options& options) {
    app.add_option("--port", options.port, "The port of the update address; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data", options.data, "The folder that keeps the accounts; without it nothing is kept")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--preset",
           [&options](const std::string& name) {
               // The check below admits just two names, so whatever is not veteran here is fresh.
               options.preset = name == "veteran" ? server::Preset::Veteran : server::Preset::Fresh;
           },
           "What a new account starts with")
        ->check(CLI::IsMember({"fresh", "veteran"}));
    app.add_option("--battle-seconds", options.battleSeconds, "The length of every battle")
        ->check(CLI::Range(1, kLongestBattleSeconds));
    app.add_option("--seed", options.seed, "Makes chance repeat itself");
}

void ServeUntilStopped(const server::Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    server::Server server(options);
    // std::endl also flushes, so a program reading the address through a pipe gets it at once.
    std::cout << server.UpdateUrl() << std::endl;
    while (sigtimedwait(&stopSignals, nullptr, &kPumpInterval) < 0) server.Pump();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The practice server of Tank Battle. Its first line of output is its update address.", "tank-server");
    server::Options options{.port = kDefaultPort};
    try {
        DeclareOptions(app, options);
        app.parse(argc, argv);
        // Found from the executable, not the working directory: /opt/game/bin/tank-server leads to
        // /opt/game/res. The /proc link ties this to Linux.
        options.resources = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "res";
        ServeUntilStopped(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // A request for help arrives as CLI::Success, which derives from ParseError. It must be
        // caught first, or it would end as wrong usage.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "tank-server: " << error.what() << '\n';
        return kWrongUsage;
    } catch (const std::exception& error) {
        std::cerr << "tank-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
