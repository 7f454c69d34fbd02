/*
 * Gives a run its own root folder, points the process's environment and working folder into it,
 * and later tells what was written outside the data folder. The constructor stamps the build's
 * resources before anything runs; WrittenOutside stamps them again and compares, besides walking
 * the three outside folders. The destructor undoes the process-wide changes. TokensInTheClear
 * stands apart and searches file contents.
 */
#include "tests/support/Surroundings.h"

#include <algorithm>
#include <cstdlib>

namespace test {
namespace {

constexpr const char* kOutside[] = {"home", "tmp", "work"};

/// Each points into the home, as the XDG convention has it when they are not set.
constexpr std::pair<const char*, const char*> kHomeFolders[] = {{"XDG_CONFIG_HOME", ".config"},
                                                                {"XDG_DATA_HOME", ".local/share"},
                                                                {"XDG_CACHE_HOME", ".cache"},
                                                                {"XDG_STATE_HOME", ".local/state"}};

}  // namespace

// Members are initialised in the order the header declares them, so m_root exists before m_data is
// derived from it, and the working folder is noted before the body changes it.
Surroundings::Surroundings()
    : m_data(m_root.Path() / "data"), m_formerWorkingFolder(std::filesystem::current_path()), m_resources(Resources()) {
    std::filesystem::create_directory(m_data);
    for (const char* folder : kOutside) std::filesystem::create_directory(m_root.Path() / folder);

    const std::filesystem::path home = m_root.Path() / "home";
    Set("HOME", home);
    Set("TMPDIR", m_root.Path() / "tmp");
    for (const auto& [variable, below] : kHomeFolders) Set(variable, home / below);
    // The graphics driver keeps compiled shaders in the home's cache; that is the platform's file, not the game's.
    Set("MESA_SHADER_CACHE_DISABLE", "true");
    std::filesystem::current_path(m_root.Path() / "work");
}

Surroundings::~Surroundings() {
    std::error_code ignored;
    // The error_code overload keeps a vanished folder from throwing out of the destructor. The
    // process leaves the root here, before m_root is destroyed.
    std::filesystem::current_path(m_formerWorkingFolder, ignored);
    for (const auto& [variable, value] : m_formerVariables) {
        value ? setenv(variable.c_str(), value->c_str(), true) : unsetenv(variable.c_str());
    }
}

void Surroundings::Set(const char* variable, const std::string& value) {
    const char* former = std::getenv(variable);
    // The value is copied before setenv, which may invalidate the pointer from getenv. Set each
    // variable once only: the destructor restores in the order of recording, so a second entry
    // would win with the interim value.
    m_formerVariables.emplace_back(variable, former ? std::optional<std::string>(former) : std::nullopt);
    setenv(variable, value.c_str(), true);
}

std::vector<std::string> Surroundings::WrittenOutside() const {
    std::vector<std::string> written;
    for (const char* folder : kOutside) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root.Path() / folder)) {
            // With work/a/b.txt written, both work/a and work/a/b.txt are listed.
            if (!entry.is_directory() || !std::filesystem::is_empty(entry.path()))
                written.push_back(entry.path().lexically_relative(m_root.Path()).string());
        }
    }
    for (const auto& [path, stamp] : Resources()) {
        // A new path or a different time or size counts; a deleted resource does not show up.
        const auto before = m_resources.find(path);
        if (before == m_resources.end() || before->second != stamp) written.push_back(path);
    }
    return written;
}

Surroundings::Stamps Surroundings::Resources() {
    Stamps stamps;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BuildDir() / "res")) {
        if (entry.is_regular_file()) stamps[entry.path().string()] = {entry.last_write_time(), entry.file_size()};
    }
    return stamps;
}

std::vector<std::string> TokensInTheClear(const std::filesystem::path& folder, const std::vector<std::string>& tokens) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string content = ReadFile(entry.path());
        const auto holds = [&content](const std::string& token) {
            // An empty token would be found at position 0 of every file.
            return !token.empty() && content.find(token) != std::string::npos;
        };
        if (std::ranges::any_of(tokens, holds)) found.push_back(entry.path().string());
    }
    return found;
}

}  // namespace test
