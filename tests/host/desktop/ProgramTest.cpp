/*
 * Runs the built game as a process of its own and judges it from outside: by the files it writes,
 * the lines it prints and its exit status. One test boots it against a local server and closes it,
 * the other gives it options that it must refuse.
 */
#include "tests/support/Program.h"

#include <gmock/gmock.h>

#include <thread>
#include <utility>

#include "server/Server.h"

namespace {

using namespace std::chrono_literals;
using test::Program;

bool Appears(const std::filesystem::path& file) {
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (!exists(file) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    return exists(file);
}

TEST(GameProgram, BootsIntoItsFolderAndEndsCleanlyWhenItIsClosed) {
    // SDL reads these two variables to choose its drivers, so the game needs neither a display nor
    // a sound card. They are set before the game starts.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const server::Server server({.resources = test::BuildDir() / "res"});
    const test::TempDir given, dataHome;
    setenv("XDG_DATA_HOME", dataHome.Path().c_str(), true);
    // The option decides the folder. Without it, the game uses its own folder under XDG_DATA_HOME.
    const std::pair<std::string, std::filesystem::path> cases[] = {
        {"--data '" + given.Path().string() + "' ", given.Path()},
        {"", dataHome.Path() / "tank-battle"},
    };
    for (const auto& [option, data] : cases) {
        Program game("tank-battle", "--size 640x360 " + option + "--update-url " + server.UpdateUrl());
        // The log is opened with the launch of the modules.
        EXPECT_TRUE(Appears(data / "game.log")) << data;
        game.Terminate();  // arrives as the closing of the window
        EXPECT_EQ(game.WaitForExitStatus(), 0);
        EXPECT_THAT(test::ReadFile(data / "settings.json"), testing::HasSubstr("resInited"));
    }
}

TEST(GameProgram, AnswersAWrongOptionWithOneLine) {
    for (const char* arguments : {"--nonsense", "--size 0x7", "--size wide", "--update-url file:///etc"}) {
        Program game("tank-battle", arguments);
        EXPECT_THAT(game.ReadLine(), testing::StartsWith("tank-battle: ")) << arguments;
        // An empty second line shows that nothing follows the message.
        EXPECT_EQ(game.ReadLine(), "") << arguments;
        EXPECT_EQ(game.WaitForExitStatus(), 2) << arguments;
    }
}

}  // namespace
