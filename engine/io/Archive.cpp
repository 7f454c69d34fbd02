/*
 * Extracts an archive with libzip in two passes. The first checks the name and declared size of
 * every entry, so an archive refused there leaves the folder untouched. The second reads each
 * entry whole into memory, verifies it and hands it to `writeFile`; a failure here stops the work
 * but leaves what was already extracted.
 */
#include "engine/io/Archive.h"

#include <zip.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// An entry is held in memory while it is checked, so its size has a limit.
constexpr zip_uint64_t kMaxEntrySize = 256 << 20;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// What the first pass keeps of an entry for the second; `size` is the unpacked size the archive
// declares.
struct Entry {
    zip_uint64_t index;
    std::string name;
    zip_uint64_t size;
};

Zip openZip(const std::string& path) {
    int code = 0;
    // The archive is only read, so it is discarded rather than closed with changes to commit.
    Zip zip(zip_open(path.c_str(), ZIP_RDONLY, &code), zip_discard);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // The text belongs to `error`, so it is logged before `zip_error_fini` frees it.
        logBadFile(path, zip_error_strerror(&error));
        zip_error_fini(&error);
    }
    return zip;
}

// Gives nothing at the first fault, so the caller never sees a partial list.
std::optional<std::vector<Entry>> listEntries(zip_t* zip, const std::string& archivePath) {
    std::vector<Entry> entries;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip, 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        const char* fault = nullptr;
        // `status` is filled only when this succeeds, hence the name and size are tested after it.
        if (zip_stat_index(zip, index, 0, &status) != 0) {
            fault = "cannot be read";
        } else if (!staysInsideFolder(status.name)) {
            fault = "would leave the target folder";
        } else if (status.size > kMaxEntrySize) {
            fault = "is too large";
        }
        if (fault) {
            logBadFile(archivePath, "entry " + std::to_string(index + 1) + " " + fault);
            return std::nullopt;
        }
        // The name is copied, because `status.name` points into memory owned by the archive.
        entries.push_back({index, status.name, status.size});
    }
    return entries;
}

std::optional<std::string> readEntry(zip_t* zip, const Entry& entry) {
    const ZipFile file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
    if (!file) return std::nullopt;
    std::string bytes(entry.size, '\0');
    // A short read and the error value -1 both differ from the declared size and count as damage.
    if (zip_fread(file.get(), bytes.data(), entry.size) != static_cast<zip_int64_t>(entry.size)) return std::nullopt;
    // The checksum is compared only by the read that meets the end.
    char beyond = 0;
    // Must give 0: a 1 would mean more data than declared, a -1 that the checksum or the unpacking
    // failed. An empty entry is checked here too.
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

bool makeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The error decides, not the function's result, which is also false when the folder already
    // exists.
    if (error) logBadFile(path, error.message());
    return !error;
}

}  // namespace

bool extractZip(const std::string& archivePath, const std::string& folder) {
    const Zip zip = openZip(archivePath);
    if (!zip) return false;
    const auto entries = listEntries(zip.get(), archivePath);
    if (!entries) return false;

    for (const Entry& entry : *entries) {
        // An absolute name would replace `folder` in this join; `listEntries` has already refused
        // those.
        const std::string target = (std::filesystem::path(folder) / entry.name).string();
        // Zip marks a folder by a trailing slash. Files need no such entry before them, since
        // `writeFile` makes the folders on their way.
        if (entry.name.ends_with('/')) {
            if (!makeFolder(target)) return false;
            continue;
        }
        const auto bytes = readEntry(zip.get(), entry);
        // Only damage is logged here; `writeFile` logs its own failures.
        if (!bytes) logBadFile(archivePath, "entry " + entry.name + " is damaged");
        if (!bytes || !writeFile(target, *bytes)) return false;
    }
    return true;
}

}  // namespace engine
