/*
 * Plays a script of commands against one game run and turns the outcome into an exit status.
 * Options come from the command line and from the script's first line, and both write into the
 * same RunOptions before the run is built from it. A command that fails ends the script and sets
 * the status, while failed checks are gathered afterwards and told in the output.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "host/desktop/AddressOption.h"
#include "host/desktop/WindowSize.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Script.h"

namespace {

// Differs from EXIT_FAILURE, so a caller can tell wrong options from a run that failed.
constexpr int kWrongUsage = 2;
/// As the practice server allows.
constexpr int kLongestBattleSeconds = 3600;
// Counts only at the very start of the script.
constexpr std::string_view kOptionsMark = "# options:";

// The parser keeps references into `options`, which must therefore outlive each parse.
void DeclareOptions(CLI::App& app, drive::RunOptions& options) {
    host::AddSizeOption(app, options.width, options.height);
    app.add_option("--data", options.data, "The game's folder; without it, a temporary one")->type_name("DIR");
    host::AddAddressOption(app, "--update-url", options.updateUrl, "Play against this server, in real time");
    app.add_option_function<std::string>(
           "--preset",
           [&options](const std::string& name) {
               // The check below lets only two names through, so whatever is not "veteran" is
               // "fresh".
               options.server.preset = name == "veteran" ? server::Preset::Veteran : server::Preset::Fresh;
           },
           "What a new account starts with")
        ->check(CLI::IsMember({"fresh", "veteran"}));
    app.add_option("--battle-seconds", options.server.battleSeconds, "The length of every battle")
        ->check(CLI::Range(1, kLongestBattleSeconds));
    app.add_option("--seed", options.server.seed, "Makes the server's chance repeat itself");
}

void ReadOptionsOfScript(const std::string& script, drive::RunOptions& options) {
    if (!script.starts_with(kOptionsMark)) return;
    // This parser knows no SCRIPT, so the line cannot name another script.
    CLI::App app;
    DeclareOptions(app, options);
    // For "# options: --seed 5" the line ends at 19 and the mark is 10 long, which leaves the 9
    // characters " --seed 5". Without a line end the count is huge, and substr stops at the end of
    // the script.
    app.parse(script.substr(kOptionsMark.size(), script.find('\n') - kOptionsMark.size()));
}

int Play(const std::string& script, const drive::RunOptions& options) {
    drive::GameRun run(options);
    int status = EXIT_SUCCESS;
    try {
        drive::RunScript(run.Player(), script, std::cout);
    } catch (const drive::Failure& failure) {
        std::cout << failure.what() << '\n';
        status = EXIT_FAILURE;
    }
    // Asked for after a failed command too, so its checks are not lost.
    const std::vector<std::string> checks = run.FailedChecks();
    for (const std::string& check : checks) std::cout << check << '\n';
    std::cout << "failed checks: " << checks.size() << std::endl;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Tank Battle by a script, without a display.", "tank-drive");
    drive::RunOptions options;
    std::string scriptFile;
    try {
        DeclareOptions(app, options);
        // Asked for after parsing, so that a wrong option is named before a missing script.
        app.add_option("SCRIPT", scriptFile, "One command a line (required)")->check(CLI::ExistingFile);
        app.parse(argc, argv);
        if (scriptFile.empty()) throw CLI::RequiredError("SCRIPT");
        std::ifstream file(scriptFile);
        if (!file) throw CLI::FileError::Missing(scriptFile);
        const std::string script(std::istreambuf_iterator<char>(file), {});
        ReadOptionsOfScript(script, options);
        // With --seed 7 here and --seed 5 in the script, the seed goes 7, 5, 7; an option not
        // given here keeps the script's value.
        app.parse(argc, argv);  // again, since the command line overrules the script
        return Play(script, options);
    } catch (const CLI::Success& help) {
        // Help arrives as an exception derived from ParseError, so it must be caught before that
        // one.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "tank-drive: " << error.what() << '\n';
        return kWrongUsage;
    } catch (const std::exception& error) {
        std::cerr << "tank-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
