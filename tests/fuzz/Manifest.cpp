// The update server's "version.json" and "md5file.json", read as the boot reads them. The first byte of an input
// chooses the file. A manifest that is accepted may name only files inside the writable directory.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Boot/CheckUpdate.h"
#include "Boot/DynamicUpdate.h"
#include "tests/fuzz/Quiet.h"

namespace {

/// Where the update puts the file `name`, without following links: it must not climb above the directory.
bool LiesInside(const std::string& name) {
    const std::filesystem::path directory = "/writable";
    const auto path = (directory / name.substr(1)).lexically_normal();
    const auto relative = path.lexically_relative(directory);
    return !relative.empty() && *relative.begin() != ".." && path != directory;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        ReadVersionFile(text);
        return 0;
    }
    const auto manifest = ReadUpdateManifest(text);
    if (!manifest) return 0;
    if (!manifest->version.empty() && !LiesInside("/" + manifest->version)) std::abort();
    for (const auto& [name, digest] : manifest->digests) {
        if (!name.starts_with('/') || !LiesInside(name)) std::abort();
    }
    return 0;
}
