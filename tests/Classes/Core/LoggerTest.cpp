/*
 * Tests the two log files: lines logged synchronously are on disk at once, while the others are
 * queued and written later. The tests cover the line format, the length limit, shutdown and
 * restart, the exit of the process, and a log file that cannot be opened. The exit test writes its
 * log from a child process and reads it afterwards from the shared folder.
 */
#include "Core/logger/Logger.h"

#include <cstdlib>

#include "engine/io/Files.h"
#include "tests/Classes/support/GameTest.h"
#include "tests/drive/TakeDown.h"

namespace {

struct Logger : test::CoreTest {
    // The stamps are local time, so the zone is fixed to make the expected text the same on every
    // machine.
    Logger() { setenv("TZ", "UTC", true); }
    std::string Read(const char* name) const { return test::ReadFile(m_writable.Path() / name); }
};

TEST_F(Logger, EachKindOfLineGoesToItsOwnFile) {
    const std::string stamp = "2027-03-15 12:00:00|";
    const std::string text(5000, 'x');
    // Just short of a second, so the stamp must cut the milliseconds off and not round up.
    m_clock.Advance(std::chrono::milliseconds(999));
    g_core->LogSync(text.c_str());
    g_core->LogAsync(text.c_str());
    g_core->LogAsync("");
    EXPECT_EQ(Read("important.log"), stamp + text + "\n");
    // The queued line is cut to 4096 characters, while the synchronous one above keeps all 5000.
    // An empty text still makes a line.
    const std::string expected = stamp + text.substr(0, 4096) + "\n" + stamp + "\n";
    EXPECT_TRUE(RunUntil([&] { return Read("game.log") == expected; }));
}

TEST_F(Logger, AShutdownLosesNoLineAndTheNextLoggerAppends) {
    for (const char* text : {"first", "second"}) {
        g_core->LogAsync(text);
        // Comes right after the line is queued, so the shutdown itself must write it. The second
        // round then has to append and not start the file afresh.
        tcore::Logger::GetInstance()->Shutdown();
    }
    EXPECT_THAT(Read("game.log"), testing::MatchesRegex(".*[|]first\n.*[|]second\n"));
}

TEST(LoggerAtExit, WritesEveryQueuedLine) {
    constexpr int kLines = 25'000;
    const test::TempDir folder;
    engine::files().setWritableDirectory(folder.Path().string());
    const auto logAndExit = [] {
        for (int i = 1; i <= kLines; ++i) TLOG("line %d", i);
        // Ends the process through its exit handlers, which _exit would skip, while many lines are
        // likely still queued.
        std::exit(0);
    };
    EXPECT_EXIT(logAndExit(), testing::ExitedWithCode(0), "");
    const std::string log = test::ReadFile(folder.Path() / "game.log");
    EXPECT_EQ(std::ranges::count(log, '\n'), kLines);
    EXPECT_TRUE(log.ends_with(" line 25000\n"));
}

TEST(LoggerWithoutItsFile, NeverBlocks) {
    const test::TempDir folder;
    // Creates a folder called "game.log", so that opening the file fails.
    folder.Write("game.log/in the way", "");
    engine::files().setWritableDirectory(folder.Path().string());
    test::FailedChecks checks;
    // Without a file nothing drains the queue for good, so logging has to give up lines and not
    // wait for room.
    for (int i = 0; i < 11'000; ++i) tcore::GetCore()->LogAsync("lost");
    EXPECT_THAT(checks.Take().front(), testing::StartsWith("open log file false"));
    EXPECT_TRUE(drive::EndTheGame()) << "work on other threads does not finish";
}

}  // namespace
