#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "server/Server.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/faults/player/Delays.h"
#include "tests/faults/player/Restless.h"
#include "tests/support/Surroundings.h"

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
/// A run this long is led at least once into every scene but the login, whatever befalls some of the ways there.
constexpr int kEventsForEveryScene = 10'000;
constexpr std::string_view kScenes[] = {"main",     "tanks",   "chip",    "store",   "friends",
                                        "invite",   "match",   "boss",    "plot",    "expedition",
                                        "chaoswar", "teamwar", "bosswar", "plotwar", "expeditionwar"};

unsigned long FromEnvironment(const char* name, unsigned long otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoul(value) : otherwise;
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
    for (const auto& [way, reason] : player.FailedWays())
        std::cout << "  the way to " << way << " failed: " << reason << '\n';
}

TEST(RestlessPlayer, RoamsEveryScreenWhileTheServersAnswerLate) {
    const auto seed = static_cast<unsigned>(FromEnvironment("TANK_RESTLESS_SEED", kSeed));
    const auto events = static_cast<int>(FromEnvironment("TANK_RESTLESS_EVENTS", kShortRun));
    std::cout << "restless player: seed " << seed << ", " << events << " events" << std::endl;

    test::Surroundings surroundings;
    faults::Delays delays(seed);
    drive::GameRun run({.data = surroundings.Data(),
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
    if (events >= kEventsForEveryScene) {
        for (const std::string_view scene : kScenes)
            EXPECT_TRUE(player.EventsPerScene().contains(std::string(scene))) << "never in " << scene;
    }
    EXPECT_THAT(Faults(run.FailedChecks()), IsEmpty()) << "seed " << seed << "; the events before the first:\n"
                                                       << player.BeforeTheFirstFailedCheck();

    // Each login of the run gave tokens of its own, and none of them may lie in the clear.
    const std::vector<std::string> tokens = run.TokensHeld();
    EXPECT_GE(tokens.size(), 2U) << "a session and a login token";
    EXPECT_THAT(test::TokensInTheClear(surroundings.Data(), tokens), IsEmpty());
    EXPECT_THAT(surroundings.WrittenOutside(), IsEmpty());
}

}  // namespace
