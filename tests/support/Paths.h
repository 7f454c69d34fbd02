#pragma once

#include <filesystem>

namespace test {

/// The root of the source tree.
std::filesystem::path SourceDir();
/// The build folder, which holds "bin", "lib" and "res".
std::filesystem::path BuildDir();

/// A new, empty folder that is deleted with all it holds when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    /// Writes a file in the folder, making the folders on its way, and returns its full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path m_path;
};

/// The whole of a file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace test
