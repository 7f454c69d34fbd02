#pragma once

#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "tests/support/Paths.h"

namespace test {

/// A running program of the build, whose output and errors are read line by line.
class Program {
public:
    Program(const std::string& name, const std::string& arguments) {
        const std::string path = BuildDir() / "bin" / name;
        m_output = popen(("echo $$; exec '" + path + "' " + arguments + " 2>&1").c_str(), "r");
        m_id = std::stoi(ReadLine());
    }

    std::string ReadLine() {
        std::string line;
        for (int c = 0; (c = std::fgetc(m_output)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }

    void Terminate() const { kill(m_id, SIGTERM); }

    /// -1 when a signal ended it.
    int WaitForExitStatus() {
        const int status = pclose(m_output);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    FILE* m_output;
    pid_t m_id;
};

}  // namespace test
