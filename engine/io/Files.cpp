/*
 * Locates files through a list of search folders, reads them whole and replaces them whole.
 * `asFolder` gives each stored folder the same absolute form with a closing slash, so a lookup
 * just appends the name. `fullPath` and `read` both build on `find`. One mutex guards the folders
 * and is not recursive, so a method that holds it must not call another that locks. `writeFile`
 * shares none of that state.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Owns a POSIX file descriptor and closes it once; a negative value, as from a failed `open`,
// means there is none.
class Descriptor {
public:
    explicit Descriptor(int value) : m_value(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    int get() const { return m_value; }
    bool isOpen() const { return m_value >= 0; }
    // The value is given up before the result is known, so the destructor does not close it again
    // after a failure. Callers who write check the result, since a write error may surface only
    // here.
    bool close() { return isOpen() && ::close(std::exchange(m_value, -1)) == 0; }

private:
    int m_value;
};

std::string asFolder(const fs::path& path) {
    std::error_code error;
    // Joining with an empty path adds the closing slash: `a/../b` in `/x` becomes `/x/b/`.
    return (fs::absolute(path, error) / "").lexically_normal().string();
}

// Reads the link Linux keeps to the running program; empty when that fails.
fs::path executable() {
    std::error_code error;
    fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : path;
}

std::string defaultPackageRoot() {
    const fs::path program = executable();
    // Two steps up: `/opt/game/bin/game` gives `/opt/game/`. If the program is unknown, the
    // current folder serves.
    return asFolder(program.empty() ? fs::path(".") : program.parent_path().parent_path());
}

/// Named after the program, so that each program on the machine keeps its own.
std::string defaultWritableDirectory() {
    const fs::path program = executable();
    const fs::path name = program.empty() ? fs::path("engine") : program.filename();
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as the XDG rules ask, and the folder under HOME is used.
    if (dataHome && dataHome[0] == '/') return asFolder(fs::path(dataHome) / name);
    const char* home = std::getenv("HOME");
    return asFolder(fs::path(home ? home : ".") / ".local/share" / name);
}

// Follows symbolic links; folders and devices do not count as files.
bool isFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> readAll(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0) return std::nullopt;
    // Sized by what the file held when opened. Bytes added later are not read; if it shrinks, the
    // loop meets the end early and the text is cut to what came.
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + size, bytes.size() - size);
        if (count == 0) break;
        // A read interrupted by a signal has moved nothing and is simply tried again.
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) size += static_cast<size_t>(count);
    }
    bytes.resize(size);
    return bytes;
}

bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        // The system may take only a part: if 4 of 10 bytes went out, the next round offers the
        // other 6.
        if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

// Reads `errno`, so it must be called before anything else can change it.
std::string lastError() {
    return std::generic_category().message(errno);
}

}  // namespace

Files::Files()
    : m_packageRoot(defaultPackageRoot()),
      m_searchPaths{m_packageRoot},
      m_writableDirectory(defaultWritableDirectory()) {}

std::string Files::packageRoot() const {
    const std::lock_guard lock(m_mutex);
    return m_packageRoot;
}

void Files::setPackageRoot(std::string_view folder) {
    const std::lock_guard lock(m_mutex);
    m_packageRoot = asFolder(folder);
    // Paths added before are dropped, since relative ones were resolved against the old root.
    m_searchPaths = {m_packageRoot};
}

std::vector<std::string> Files::searchPaths() const {
    const std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

void Files::appendSearchPath(std::string_view folder) {
    addSearchPath(folder, false);
}

void Files::prependSearchPath(std::string_view folder) {
    addSearchPath(folder, true);
}

void Files::addSearchPath(std::string_view folder, bool first) {
    const std::lock_guard lock(m_mutex);
    // An absolute `folder` replaces the package root in this join.
    const std::string path = asFolder(fs::path(m_packageRoot) / folder);
    // Erasing first turns a repeated add into a move: `/a/`, `/b/` with `/a` appended becomes
    // `/b/`, `/a/`.
    std::erase(m_searchPaths, path);
    m_searchPaths.insert(first ? m_searchPaths.begin() : m_searchPaths.end(), path);
}

std::string Files::writableDirectory() const {
    const std::lock_guard lock(m_mutex);
    std::error_code reportedByTheFirstWrite;
    fs::create_directories(m_writableDirectory, reportedByTheFirstWrite);
    return m_writableDirectory;
}

void Files::setWritableDirectory(std::string_view folder) {
    const std::lock_guard lock(m_mutex);
    m_writableDirectory = asFolder(folder);
}

std::optional<std::string> Files::find(std::string_view name) const {
    // An absolute name needs neither the search paths nor the lock.
    if (name.starts_with('/')) {
        std::string path(name);
        if (isFile(path)) return path;
        return std::nullopt;
    }
    const std::lock_guard lock(m_mutex);
    // Each path is a copy, because `append` changes it while it is tested.
    for (std::string path : m_searchPaths) {
        if (isFile(path.append(name))) return path;
    }
    return std::nullopt;
}

std::string Files::fullPath(std::string_view name) const {
    if (name.starts_with('/')) return std::string(name);
    if (auto path = find(name)) return std::move(*path);
    // `packageRoot` answers a copy, so appending leaves the stored root as it is.
    return packageRoot().append(name);
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = find(name);
    if (!path) {
        logBadFile(name, "no such file");
        return std::nullopt;
    }
    auto bytes = readAll(*path);
    if (!bytes) logBadFile(*path, lastError());
    return bytes;
}

Files& files() {
    return immortal<Files>();
}

// Writes a temporary file beside the target and renames it over the old one, so a reader meets
// either the old contents or the new.
bool writeFile(const std::string& path, std::string_view bytes, FileAccess access) {
    std::error_code reportedByOpen;
    fs::create_directories(fs::path(path).parent_path(), reportedByOpen);

    static std::atomic<unsigned> serial{0};
    // The process id and the counter keep processes and threads apart, as in `save.dat.812-3.tmp`.
    // Being in the same folder also keeps it on the same file system, which `rename` requires.
    const std::string temporary = path + "." + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".tmp";
    // The umask may narrow this further. The renamed file brings these rights with it, whatever
    // the old one had.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode));
    // The order matters: the rename happens only once all bytes are written and the close has
    // succeeded.
    if (file.isOpen() && writeAll(file, bytes) && file.close() && ::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    // Comes before `unlink`, which could overwrite `errno`.
    logBadFile(path, "cannot be written: " + lastError());
    ::unlink(temporary.c_str());
    return false;
}

bool staysInsideFolder(std::string_view name) {
    // Taken as unsigned, since bytes of UTF-8 above 127 could be negative as `char` and pass for
    // control characters.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '\\'; };
    if (name.empty() || name.starts_with('/') || std::ranges::any_of(name, isForbidden)) return false;
    const fs::path path(name);
    // Compares whole steps: `a..b` passes, while `a/../b` is refused although it would end up
    // inside.
    return std::none_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
}

}  // namespace engine
