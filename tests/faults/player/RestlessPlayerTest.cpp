#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "Module/Interface/IGameData.h"
#include "engine/io/Settings.h"
#include "server/Server.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/faults/player/Delays.h"
#include "tests/faults/player/Restless.h"

// A player who touches, drags and presses keys at random over every screen, while the servers answer late by a
// different while each time. Then the servers behave, and the game must come back to its lobby, with no failed check,
// no file outside its folder and no token in the clear. The environment's TANK_RESTLESS_SEED and
// TANK_RESTLESS_EVENTS choose the run; docs/faults.md tells how to run the long form.

namespace {

using testing::IsEmpty;

constexpr unsigned kSeed = 1;
constexpr int kShortRun = 1200;
/// Checks that the game makes on purpose when its player is quicker than it: a second recording begun while the
/// first one's end has not been heard from the voice client yet.
constexpr std::string_view kExpectedChecks[] = {"StartVoice: wtf"};
/// Short, so that a battle ends while he roams it.
constexpr int kBattleSeconds = 30;

unsigned long FromEnvironment(const char* name, unsigned long otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoul(value) : otherwise;
}

/// A home, a temporary folder and a working folder of the test's own, so that whatever the game writes outside its
/// data folder can be found afterwards.
class Sandbox {
public:
    Sandbox() : m_before(std::filesystem::current_path()) {
        for (const char* folder : {"home/.cache", "home/.config", "home/.local/share", "tmp", "here", "data"}) {
            std::filesystem::create_directories(m_root.Path() / folder);
        }
        setenv("HOME", (m_root.Path() / "home").c_str(), true);
        setenv("XDG_CACHE_HOME", (m_root.Path() / "home/.cache").c_str(), true);
        setenv("XDG_CONFIG_HOME", (m_root.Path() / "home/.config").c_str(), true);
        setenv("XDG_DATA_HOME", (m_root.Path() / "home/.local/share").c_str(), true);
        setenv("TMPDIR", (m_root.Path() / "tmp").c_str(), true);
        // The graphics driver's cache of shaders is not the game's.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", true);
        std::filesystem::current_path(m_root.Path() / "here");
    }
    ~Sandbox() { std::filesystem::current_path(m_before); }

    std::filesystem::path Data() const { return m_root.Path() / "data"; }

    /// Files that are not in the data folder.
    std::vector<std::string> Strays() const {
        std::vector<std::string> strays;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root.Path())) {
            const auto relative = entry.path().lexically_relative(m_root.Path());
            if (!entry.is_directory() && *relative.begin() != "data") strays.push_back(relative.string());
        }
        return strays;
    }

private:
    std::filesystem::path m_before;
    test::TempDir m_root;
};

/// Files under the folder that hold one of the texts.
std::vector<std::string> FilesHolding(const std::filesystem::path& folder, const std::vector<std::string>& texts) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(file), {}};
        if (std::ranges::any_of(texts, [&](const std::string& text) {
                return !text.empty() && content.find(text) != std::string::npos;
            })) {
            found.push_back(entry.path().filename().string());
        }
    }
    return found;
}

/// The failed checks that show a fault.
std::vector<std::string> Faults(const std::vector<std::string>& failedChecks) {
    std::vector<std::string> faults = failedChecks;
    std::erase_if(faults, [](const std::string& check) {
        return std::ranges::any_of(kExpectedChecks, [&check](std::string_view text) { return check.ends_with(text); });
    });
    return faults;
}

void Report(const faults::RestlessPlayer& player, const faults::Delays& delays, unsigned seed) {
    std::cout << "seed " << seed << ": " << player.Events() << " events, " << player.Steers() << " steers ("
              << player.FailedSteers() << " failed), " << delays.HeldInAll() << " web answers held back\n";
    for (const auto& [scene, events] : player.EventsPerScene()) std::cout << "  " << scene << ' ' << events << '\n';
}

TEST(RestlessPlayer, RoamsEveryScreenWhileTheServersAnswerLate) {
    const auto seed = static_cast<unsigned>(FromEnvironment("TANK_RESTLESS_SEED", kSeed));
    const auto events = static_cast<int>(FromEnvironment("TANK_RESTLESS_EVENTS", kShortRun));
    std::cout << "restless player: seed " << seed << ", " << events << " events" << std::endl;

    Sandbox sandbox;
    faults::Delays delays(seed);
    drive::GameRun run({.data = sandbox.Data(),
                        .server = {.preset = server::Preset::Veteran,
                                   .battleSeconds = kBattleSeconds,
                                   .seed = seed,
                                   .announced = delays.Ports(),
                                   .holdRequest = [&delays](const std::string& path) { delays.Hold(path); }},
                        .pump = [&delays] { delays.Pump(); },
                        .heldWork = [&delays] { return delays.Held(); }});
    delays.Aim(run.Server().Listening());
    drive::Driver& driver = run.Player();
    faults::RestlessPlayer player(driver, seed, [&run] { return run.FailedChecks().size(); });

    try {
        drive::LogIn(driver);
        player.Play(events);
        delays.Behave();
        player.Rest();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what() << "\nseed " << seed << ", after event " << player.Events()
                      << "; the last events:\n"
                      << player.LastEvents();
    }
    Report(player, delays, seed);
    EXPECT_THAT(Faults(run.FailedChecks()), IsEmpty()) << "seed " << seed << "; the events before the first:\n"
                                                       << player.BeforeTheFirstFailedCheck();

    const std::string token = g_gamedata->GetAccountInfo().token.c_str();
    const std::string loginToken = engine::settings().secret("login_token");
    EXPECT_FALSE(token.empty());
    EXPECT_THAT(FilesHolding(sandbox.Data(), {token, loginToken}), IsEmpty());
    EXPECT_THAT(sandbox.Strays(), IsEmpty());
}

}  // namespace
