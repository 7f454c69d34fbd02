// The main function of programs whose cases each boot the whole game. The game's modules live as long as the
// process, so a program run whole, or with a filter that selects several cases, runs each selected case in a child
// process of its own, a few at a time, and says which failed. A single case, the listing and a child run as usual,
// so CTest, which starts one case a process, sees a plain GoogleTest program.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Paths.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

/// Set in the children, which then run their one case as plain programs do.
constexpr const char* kChildVariable = "TANK_TEST_CHILD";
/// How many cases run at once; 4 unless set.
constexpr const char* kJobsVariable = "TANK_TEST_JOBS";
constexpr int kDefaultJobs = 4;

/// The options that choose or order cases, or name one output file: the children get their own.
bool ChoosesCases(const std::string& option) {
    for (const char* prefix : {"--gtest_filter", "--gtest_shuffle", "--gtest_random_seed", "--gtest_repeat",
                               "--gtest_output", "--gtest_list_tests"}) {
        if (option.starts_with(prefix)) return true;
    }
    return false;
}

bool IsDisabled(const std::string& name) {
    return name.starts_with("DISABLED_") || name.find(".DISABLED_") != std::string::npos;
}

struct Child {
    std::string name;
    std::string outputPath;
    Clock::time_point start;
};

/// Starts the program again with these arguments, its output going to `outputPath`.
pid_t Spawn(const std::vector<std::string>& arguments, const std::string& outputPath) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t id = 0;
    const int failure = posix_spawn(&id, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure ? 0 : id;
}

/// The names of the cases that `--gtest_list_tests` gives with the program's own options.
std::vector<std::string> SelectedCases(const std::string& program, const std::vector<std::string>& options) {
    std::vector<std::string> arguments{program, "--gtest_list_tests"};
    for (const std::string& option : options) {
        if (!ChoosesCases(option) || option.starts_with("--gtest_filter")) arguments.push_back(option);
    }
    const test::TempDir folder;
    const std::string listing = (folder.Path() / "cases").string();
    const pid_t id = Spawn(arguments, listing);
    int status = 0;
    if (id == 0 || waitpid(id, &status, 0) != id || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "could not list the cases:\n%s", test::ReadFile(listing).c_str());
        std::exit(1);
    }

    std::vector<std::string> cases;
    std::istringstream lines(test::ReadFile(listing));
    std::string suite;
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find('#'));
        line.erase(line.find_last_not_of(' ') + 1);
        if (line.empty()) continue;
        if (line[0] != ' ') {
            suite = line;  // ends with its dot
        } else {
            cases.push_back(suite + line.substr(line.find_first_not_of(' ')));
        }
    }
    return cases;
}

int Jobs() {
    const char* given = std::getenv(kJobsVariable);
    const int jobs = given ? std::atoi(given) : kDefaultJobs;
    return std::max(jobs, 1);
}

/// Runs every case in a child, at most `Jobs()` at once, in the order given. The status of a whole run.
int RunEachAlone(const std::string& program, const std::vector<std::string>& options,
                 const std::vector<std::string>& cases) {
    setenv(kChildVariable, "1", true);
    std::vector<std::string> common{program};
    for (const std::string& option : options) {
        if (!ChoosesCases(option)) common.push_back(option);
    }

    const test::TempDir outputs;
    std::map<pid_t, Child> running;
    std::vector<std::string> failed;
    int passed = 0;
    int skipped = 0;
    const auto start = Clock::now();
    std::size_t next = 0;
    while (next < cases.size() || !running.empty()) {
        while (next < cases.size() && static_cast<int>(running.size()) < Jobs()) {
            Child child{.name = cases[next], .outputPath = (outputs.Path() / std::to_string(next)).string(),
                        .start = Clock::now()};
            ++next;
            std::vector<std::string> arguments = common;
            arguments.push_back("--gtest_filter=" + child.name);
            const pid_t id = Spawn(arguments, child.outputPath);
            if (id == 0) {
                std::printf("[  FAILED  ] %s: could not be started\n", child.name.c_str());
                failed.push_back(child.name);
                continue;
            }
            running.emplace(id, std::move(child));
        }
        if (running.empty()) continue;

        int status = 0;
        const pid_t ended = wait(&status);
        const auto found = running.find(ended);
        if (found == running.end()) continue;
        const Child& child = found->second;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - child.start).count();
        const std::string output = test::ReadFile(child.outputPath);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            const bool wasSkipped = output.find("[  SKIPPED ] 1 test") != std::string::npos;
            (wasSkipped ? skipped : passed) += 1;
            std::printf("[ %s ] %s (%lld ms)\n", wasSkipped ? "SKIPPED " : "      OK", child.name.c_str(),
                        static_cast<long long>(ms));
        } else {
            failed.push_back(child.name);
            std::printf("%s", output.c_str());
            if (WIFSIGNALED(status)) std::printf("ended by signal %d\n", WTERMSIG(status));
            std::printf("[  FAILED  ] %s (%lld ms)\n", child.name.c_str(), static_cast<long long>(ms));
        }
        std::fflush(stdout);
        running.erase(found);
    }

    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
    std::printf("[==========] %zu cases, each in a process of its own, %d at a time (%lld s)\n", cases.size(), Jobs(),
                static_cast<long long>(seconds));
    for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
    std::printf("%d passed, %zu failed", passed, failed.size());
    if (skipped > 0) std::printf(", %d skipped", skipped);
    std::printf("\n");
    return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> options(argv + 1, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (std::getenv(kChildVariable) || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    std::vector<std::string> cases = SelectedCases(argv[0], options);
    if (!GTEST_FLAG_GET(also_run_disabled_tests)) std::erase_if(cases, IsDisabled);
    if (cases.size() <= 1) return RUN_ALL_TESTS();

    if (GTEST_FLAG_GET(shuffle)) {
        auto seed = static_cast<unsigned>(GTEST_FLAG_GET(random_seed));
        if (seed == 0) seed = static_cast<unsigned>(Clock::now().time_since_epoch().count() % 99'999 + 1);
        std::printf("Note: cases are shuffled with the seed %u\n", seed);
        std::shuffle(cases.begin(), cases.end(), std::mt19937(seed));
    }
    return RunEachAlone(argv[0], options, cases);
}
