/*
 * Gives tests the source and build folders, temporary folders that live as long as their TempDir,
 * and whole-file reading and writing.
 */
#include "tests/support/Paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace test {

std::filesystem::path SourceDir() {
    return TANK_SOURCE_DIR;
}

std::filesystem::path BuildDir() {
    return TANK_BUILD_DIR;
}

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "tank-XXXXXX";
    // mkdtemp creates the folder and replaces the six X in place, so pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    m_path = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing, which in a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempDir::Write(const std::filesystem::path& name, std::string_view content) const {
    auto path = m_path / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace test
