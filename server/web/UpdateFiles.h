#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/web/WebServer.h"

namespace server {

/// What "version.json" tells the game, besides the address of the web API.
struct VersionInfo {
    struct Gate {
        std::string name;
        int port;
    };

    std::string appVersion;
    std::vector<Gate> gates = {};
};

/// The update server: "/version.json", "/md5file.json" and "/VERSION/res/...". It serves the files that the resource
/// tree's own manifest lists and no others, and gives their digests as they are on disk at the time of asking.
class UpdateFiles {
public:
    /// Throws `std::runtime_error` when `resources` holds no manifest.
    UpdateFiles(WebServer& web, std::filesystem::path resources, const VersionInfo& version);

private:
    struct File {
        std::filesystem::path path = {};
        std::filesystem::file_time_type modified = {};
        std::uintmax_t size = 0;
        std::string digest = {};
    };

    bool ReadListing();
    static void RefreshDigest(File& file);
    WebResponse ServeManifest();
    WebResponse ServeFile(const std::string& name);

    const std::filesystem::path m_resources;
    std::mutex m_mutex;
    std::string m_resourceVersion;
    /// By their names in the manifest, such as "/res/config/tank.xml".
    std::map<std::string, File> m_files;
};

}  // namespace server
