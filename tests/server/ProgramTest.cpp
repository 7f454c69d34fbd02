#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>

#include "tests/support/Paths.h"

namespace {

/// A running tank-server, whose output and errors are read line by line.
class Program {
public:
    explicit Program(const std::string& arguments) {
        const std::string path = test::BuildDir() / "bin/tank-server";
        m_output = popen(("echo $$; exec '" + path + "' " + arguments + " 2>&1").c_str(), "r");
        m_id = std::stoi(ReadLine());
    }

    std::string ReadLine() {
        std::string line;
        for (int c = 0; (c = std::fgetc(m_output)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }

    void Terminate() const { kill(m_id, SIGTERM); }

    int WaitForExitStatus() {
        const int status = pclose(m_output);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    FILE* m_output;
    pid_t m_id;
};

TEST(ServerProgram, PrintsItsAddressAndEndsCleanlyOnSigterm) {
    Program program("--port 0 --preset veteran --battle-seconds 30 --seed 7");
    const std::string url = program.ReadLine();
    EXPECT_THAT(url, testing::MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+/)"));
    const auto manifest = httplib::Client(url.substr(0, url.size() - 1)).Get("/md5file.json");
    EXPECT_TRUE(manifest && manifest->status == 200);
    program.Terminate();
    EXPECT_EQ(program.WaitForExitStatus(), 0);
}

TEST(ServerProgram, AnswersAWrongOptionWithOneLine) {
    for (const char* arguments : {"--nonsense", "--port 70000", "--preset rich", "--battle-seconds 0"}) {
        Program program(arguments);
        EXPECT_THAT(program.ReadLine(), testing::StartsWith("tank-server: ")) << arguments;
        EXPECT_EQ(program.ReadLine(), "") << arguments;
        EXPECT_EQ(program.WaitForExitStatus(), 2) << arguments;
    }
}

}  // namespace
