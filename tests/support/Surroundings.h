#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Paths.h"

namespace test {

/// Where a game could write beside its data folder: a home, a temporary folder and a working folder of the process's
/// own, and the build's resources that it reads. Sets HOME, TMPDIR and the XDG folders and changes the working folder
/// for as long as it lives, so it must come before anything that reads them. Its end puts them back.
class Surroundings {
public:
    Surroundings();
    ~Surroundings();
    Surroundings(const Surroundings&) = delete;
    Surroundings& operator=(const Surroundings&) = delete;

    /// Where the game is to keep its files.
    const std::filesystem::path& Data() const { return m_data; }
    /// Every file and link, and every folder that is not empty, in the home, temporary and working folders, and every
    /// resource of the build made or changed since then. An empty folder is left out, for a run makes one of its own.
    std::vector<std::string> WrittenOutside() const;

private:
    using Stamps = std::map<std::string, std::pair<std::filesystem::file_time_type, std::uintmax_t>>;
    static Stamps Resources();

    /// Sets the variable until the end, when its former value comes back.
    void Set(const char* variable, const std::string& value);

    TempDir m_root;
    std::filesystem::path m_data;
    std::filesystem::path m_formerWorkingFolder;
    /// Of each variable set, its value before; nothing when it was not set.
    std::vector<std::pair<std::string, std::optional<std::string>>> m_formerVariables;
    Stamps m_resources;
};

/// The files under the folder that hold one of the tokens in the clear, by their paths; empty tokens are not looked
/// for.
std::vector<std::string> TokensInTheClear(const std::filesystem::path& folder, const std::vector<std::string>& tokens);

}  // namespace test
