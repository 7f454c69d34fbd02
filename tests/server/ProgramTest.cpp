/*
 * Runs tank-server as a separate process and checks what its user meets: the address line, a clean
 * end and one-line errors.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "tests/support/Program.h"

namespace {

using test::Program;

TEST(ServerProgram, PrintsItsAddressAndEndsCleanlyOnSigterm) {
    Program program("tank-server", "--port 0 --preset veteran --battle-seconds 30 --seed 7");
    const std::string url = program.ReadLine();
    EXPECT_THAT(url, testing::MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+/)"));
    // The client takes the address without its final slash.
    const auto manifest = httplib::Client(url.substr(0, url.size() - 1)).Get("/md5file.json");
    EXPECT_TRUE(manifest && manifest->status == 200);
    program.Terminate();
    EXPECT_EQ(program.WaitForExitStatus(), 0);
}

TEST(ServerProgram, AnswersAWrongOptionWithOneLine) {
    for (const char* arguments : {"--nonsense", "--port 70000", "--preset rich", "--battle-seconds 0"}) {
        Program program("tank-server", arguments);
        EXPECT_THAT(program.ReadLine(), testing::StartsWith("tank-server: ")) << arguments;
        // An empty second line shows that nothing follows the message.
        EXPECT_EQ(program.ReadLine(), "") << arguments;
        EXPECT_EQ(program.WaitForExitStatus(), 2) << arguments;
    }
}

}  // namespace
