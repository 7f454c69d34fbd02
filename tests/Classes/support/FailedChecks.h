#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace test {

/// While it lives, records every failed check on any thread. Those that the test has not taken by the end fail it.
class FailedChecks {
public:
    FailedChecks();
    ~FailedChecks();
    FailedChecks(const FailedChecks&) = delete;
    FailedChecks& operator=(const FailedChecks&) = delete;

    /// The messages since the last call.
    std::vector<std::string> Take();

private:
    struct Check {
        std::string file;
        int line;
        std::string message;
    };

    static void Record(const char* file, int line, const char* function, const char* message);

    std::mutex m_mutex;
    std::vector<Check> m_checks;
};

}  // namespace test
