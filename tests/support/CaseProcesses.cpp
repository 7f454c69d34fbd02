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
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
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
/// How long one case may take, in seconds; 900 unless set.
constexpr const char* kLimitVariable = "TANK_TEST_CASE_SECONDS";
constexpr std::chrono::seconds kDefaultCaseLimit{900};
constexpr auto kBreath = std::chrono::milliseconds(10);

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

/// The process groups of the children that run, so that an interrupted run ends them and whatever they started.
constexpr std::size_t kMostChildren = 1024;
std::array<std::atomic<pid_t>, kMostChildren> g_children{};

void EndChildren(int signal) {
    for (const std::atomic<pid_t>& child : g_children) {
        if (const pid_t id = child.load(); id > 0) kill(-id, SIGKILL);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Note(pid_t id, pid_t replaced) {
    for (std::atomic<pid_t>& child : g_children) {
        pid_t expected = replaced;
        if (child.compare_exchange_strong(expected, id)) return;
    }
}

/// Starts the program again with these arguments, in a process group of its own, its output going to `outputPath`.
pid_t Spawn(const std::vector<std::string>& arguments, const std::string& outputPath) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t id = 0;
    const int failure = posix_spawn(&id, "/proc/self/exe", &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) return 0;
    Note(id, 0);
    return id;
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
    const bool listed = id != 0 && waitpid(id, &status, 0) == id && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    Note(0, id);
    if (!listed) {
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

std::chrono::seconds CaseLimit() {
    const char* given = std::getenv(kLimitVariable);
    const int seconds = given ? std::atoi(given) : 0;
    return seconds > 0 ? std::chrono::seconds(seconds) : kDefaultCaseLimit;
}

long long MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

/// Runs every case in a child, at most `Jobs()` at once, in the order given, and tells how each ended.
class Round {
public:
    Round(const std::string& program, const std::vector<std::string>& options) : m_arguments{program} {
        for (const std::string& option : options) {
            if (!ChoosesCases(option)) m_arguments.push_back(option);
        }
    }

    /// False when a case failed.
    bool Run(const std::vector<std::string>& cases) {
        const auto start = Clock::now();
        for (std::size_t next = 0; next < cases.size() || !m_running.empty();) {
            const bool stopping = GTEST_FLAG_GET(fail_fast) && !m_failed.empty();
            while (!stopping && next < cases.size() && static_cast<int>(m_running.size()) < Jobs()) {
                Start(cases[next], next);
                ++next;
            }
            if (stopping) next = cases.size();
            if (!m_running.empty()) AwaitOne();
        }
        Report(cases.size(), start);
        return m_failed.empty();
    }

private:
    struct Child {
        std::string name;
        std::string outputPath;
        Clock::time_point start;
        bool overdue = false;
    };

    void Start(const std::string& name, std::size_t index) {
        Child child{
            .name = name, .outputPath = (m_outputs.Path() / std::to_string(index)).string(), .start = Clock::now()};
        std::vector<std::string> arguments = m_arguments;
        arguments.push_back("--gtest_filter=" + name);
        const pid_t id = Spawn(arguments, child.outputPath);
        if (id == 0) {
            std::printf("[  FAILED  ] %s: could not be started\n", name.c_str());
            m_failed.push_back(name);
            return;
        }
        m_running.emplace(id, std::move(child));
    }

    /// Waits until a child ends, ending those that outlive the limit.
    void AwaitOne() {
        int status = 0;
        pid_t ended = 0;
        while ((ended = waitpid(-1, &status, WNOHANG)) == 0) {
            for (auto& [id, child] : m_running) {
                if (!child.overdue && Clock::now() - child.start > CaseLimit()) {
                    child.overdue = true;
                    kill(-id, SIGKILL);
                }
            }
            std::this_thread::sleep_for(kBreath);
        }
        Note(0, ended);
        const auto found = m_running.find(ended);
        if (found == m_running.end()) return;
        Tell(found->second, status);
        m_running.erase(found);
    }

    void Tell(const Child& child, int status) {
        const std::string output = test::ReadFile(child.outputPath);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            const bool skipped = output.find("[  SKIPPED ] 1 test") != std::string::npos;
            (skipped ? m_skipped : m_passed) += 1;
            std::printf("[ %s ] %s (%lld ms)\n", skipped ? "SKIPPED " : "      OK", child.name.c_str(),
                        MsSince(child.start));
        } else {
            m_failed.push_back(child.name);
            std::printf("%s", output.c_str());
            if (child.overdue) {
                std::printf("ended after %lld s, its limit\n", static_cast<long long>(CaseLimit().count()));
            } else if (WIFSIGNALED(status)) {
                std::printf("ended by signal %d\n", WTERMSIG(status));
            }
            std::printf("[  FAILED  ] %s (%lld ms)\n", child.name.c_str(), MsSince(child.start));
        }
        std::fflush(stdout);
    }

    void Report(std::size_t cases, Clock::time_point start) const {
        std::printf("[==========] %zu cases, each in a process of its own, %d at a time (%lld s)\n", cases, Jobs(),
                    MsSince(start) / 1000);
        for (const std::string& name : m_failed) std::printf("[  FAILED  ] %s\n", name.c_str());
        std::printf("%d passed, %zu failed", m_passed, m_failed.size());
        if (m_skipped > 0) std::printf(", %d skipped", m_skipped);
        std::printf("\n");
        std::fflush(stdout);
    }

    std::vector<std::string> m_arguments;
    const test::TempDir m_outputs;
    std::map<pid_t, Child> m_running;
    std::vector<std::string> m_failed;
    int m_passed = 0;
    int m_skipped = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> options(argv + 1, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (std::getenv(kChildVariable) || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    std::vector<std::string> cases = SelectedCases(argv[0], options);
    if (!GTEST_FLAG_GET(also_run_disabled_tests)) std::erase_if(cases, IsDisabled);
    if (cases.size() <= 1) return RUN_ALL_TESTS();

    setenv(kChildVariable, "1", true);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, EndChildren);
    auto seed = static_cast<unsigned>(GTEST_FLAG_GET(random_seed));
    if (seed == 0) seed = static_cast<unsigned>(Clock::now().time_since_epoch().count() % 99'999 + 1);
    const int rounds = GTEST_FLAG_GET(repeat);
    bool allPassed = true;
    for (int round = 0; rounds < 0 || round < std::max(rounds, 1); ++round) {
        if (GTEST_FLAG_GET(shuffle)) {
            std::printf("Note: cases are shuffled with the seed %u\n", seed + round);
            std::shuffle(cases.begin(), cases.end(), std::mt19937(seed + round));
        }
        allPassed = Round(argv[0], options).Run(cases) && allPassed;
    }
    return allPassed ? 0 : 1;
}
