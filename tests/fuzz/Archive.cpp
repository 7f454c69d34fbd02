// The first start's archive, extracted into a new folder. Nothing may be written anywhere else.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/io/Archive.h"
#include "tests/fuzz/Quiet.h"
#include "tests/support/Paths.h"

namespace fs = std::filesystem;

namespace {

/// An entry that climbs out of the target meets the folders above it first, up to as many steps as they are deep.
constexpr std::string_view kDepth = "1/2/3/4/5/6/7/8";

/// The archive lies beside the target's folders, in a folder that holds nothing else.
struct Place {
    test::TempDir folder;
    fs::path archive = folder.Path() / "init.zip";
    fs::path target = folder.Path() / kDepth / "res";
};

Place& place() {
    static Place instance;
    return instance;
}

/// Only the archive, the folders on the way and the target, which holds plain files and folders.
bool OnlyTheTargetChanged(const Place& at) {
    for (auto entry = fs::recursive_directory_iterator(at.folder.Path()); entry != fs::end(entry); ++entry) {
        const fs::path& path = entry->path();
        if (path == at.target) {
            entry.disable_recursion_pending();
            continue;
        }
        const bool onTheWay = !entry->is_symlink() && entry->is_directory() &&
                              fs::relative(at.target, path).string().find("..") == std::string::npos;
        if (path != at.archive && !onTheWay) return false;
    }
    if (!fs::exists(at.target)) return true;
    if (fs::is_symlink(at.target) || !fs::is_directory(at.target)) return false;
    for (const auto& entry : fs::recursive_directory_iterator(at.target)) {
        if (entry.is_symlink() || !(entry.is_regular_file() || entry.is_directory())) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Place& at = place();
    at.folder.Write("init.zip", std::string_view(reinterpret_cast<const char*>(data), size));
    engine::extractZip(at.archive.string(), at.target.string());
    if (!OnlyTheTargetChanged(at)) std::abort();
    fs::remove_all(at.target);
    return 0;
}
