#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where the program's files are. A file is named by an absolute path, which is used as it is, or by a path under
/// one of the search paths, of which the first that has it wins. Every folder answered here is absolute and ends in
/// "/". Safe on any thread.
class Files {
public:
    Files();

    /// The folder the program was installed in: unless a host says otherwise, the parent of the executable's.
    std::string packageRoot() const;
    /// Also makes it the only search path, as it is at first.
    void setPackageRoot(std::string_view folder);

    std::vector<std::string> searchPaths() const;
    /// A relative folder is taken from the package root. Adding a folder that is there already moves it.
    void appendSearchPath(std::string_view folder);
    void prependSearchPath(std::string_view folder);

    /// Where the program keeps what it writes: unless a host says otherwise, a folder named after the program in the
    /// user's XDG data folder. It is made when it is missing.
    std::string writableDirectory() const;
    void setWritableDirectory(std::string_view folder);

    bool exists(std::string_view name) const { return find(name).has_value(); }
    /// The absolute path of the file, or nothing when there is no such file.
    std::optional<std::string> find(std::string_view name) const;
    /// Like `find`, but a file that is nowhere is placed under the package root, so that whoever fails to open it
    /// can name it.
    std::string fullPath(std::string_view name) const;

    /// The whole file. One that is missing or unreadable gives nothing, and a line in the log that names it.
    std::optional<std::string> read(std::string_view name) const;

private:
    void addSearchPath(std::string_view folder, bool first);

    mutable std::mutex m_mutex;
    std::string m_packageRoot;
    std::vector<std::string> m_searchPaths;
    std::string m_writableDirectory;
};

Files& files();

enum class FileAccess { Shared, OwnerOnly };

/// Replaces the file at `path` whole, making the folders on its way: even if the process is killed, the old file or
/// the new one is left. A failure is logged.
bool writeFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Shared);

/// Whether `name`, put after any folder, names something inside that folder: it is relative and not empty, and has
/// no ".." step, backslash or control character.
bool staysInsideFolder(std::string_view name);

}  // namespace engine
