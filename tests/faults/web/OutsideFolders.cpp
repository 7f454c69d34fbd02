#include "tests/faults/web/OutsideFolders.h"

#include <cstdlib>
#include <stdexcept>

namespace faults {
namespace {

constexpr const char* kOutside[] = {"home", "tmp", "work"};

/// Each points into the home, as the XDG convention has it when they are not set.
constexpr std::pair<const char*, const char*> kHomeFolders[] = {{"XDG_CONFIG_HOME", ".config"},
                                                                {"XDG_DATA_HOME", ".local/share"},
                                                                {"XDG_CACHE_HOME", ".cache"},
                                                                {"XDG_STATE_HOME", ".local/state"}};

}  // namespace

OutsideFolders::OutsideFolders() : m_formerWorkingFolder(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tank-outside-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the outside folders");
    m_root = pattern;
    m_data = m_root / "data";
    std::filesystem::create_directory(m_data);
    for (const char* folder : kOutside) std::filesystem::create_directory(m_root / folder);

    const std::filesystem::path home = m_root / "home";
    setenv("HOME", home.c_str(), true);
    setenv("TMPDIR", (m_root / "tmp").c_str(), true);
    for (const auto& [variable, below] : kHomeFolders) setenv(variable, (home / below).c_str(), true);
    // The graphics driver keeps compiled shaders in the home's cache; that is the platform's file, not the game's.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", true);
    std::filesystem::current_path(m_root / "work");
}

OutsideFolders::~OutsideFolders() {
    std::error_code ignored;
    std::filesystem::current_path(m_formerWorkingFolder, ignored);
    std::filesystem::remove_all(m_root, ignored);
}

std::set<std::string> OutsideFolders::Contents() const {
    std::set<std::string> contents;
    for (const char* folder : kOutside) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root / folder))
            contents.insert(entry.path().lexically_relative(m_root).string());
    }
    return contents;
}

}  // namespace faults
