/*
 * Answers the game's update requests from the resource tree. The listing is read at construction
 * and again for each manifest request, so changes on disk show without a restart. `m_files` joins
 * the two routes: the manifest fills it, and a file is served only if its name is in it. Handlers
 * run on several threads, and `m_mutex` guards the listing and its cached digests.
 */
#include "server/web/UpdateFiles.h"

#include <json/json.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "server/Digest.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNamePrefix = "/res/";

std::optional<std::string> ReadFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Json::Value VersionFile(const VersionInfo& version, const std::string& origin) {
    Json::Value file;
    file["host"] = origin;
    file["ver"] = version.appVersion;
    file["mainsite"] = origin + "/";
    file["server"] = Json::arrayValue;
    for (const VersionInfo::Gate& gate : version.gates) {
        Json::Value& entry = file["server"].append(Json::objectValue);
        entry["name"] = gate.name;
        entry["ip"] = kLoopback;
        entry["port"] = std::to_string(gate.port);
    }
    return file;
}

}  // namespace

UpdateFiles::UpdateFiles(WebServer& web, fs::path resources, const VersionInfo& version)
    : m_resources(std::move(resources)) {
    // Needs no lock, as no route leads here yet.
    if (!ReadListing()) throw std::runtime_error("cannot read " + (m_resources / "md5file.json").string());

    WebResponse versionFile = WebResponse::FromJson(VersionFile(version, web.Origin()));
    WebResponse mainSite{.body = "This practice server needs version " + version.appVersion + " of Tank Battle.\n"};
    // These two answers are fixed now and copied into their handlers. The later handlers hold
    // `this`, so the object must outlive their use by the server.
    web.Get("/", [mainSite](const WebRequest&) { return mainSite; });
    web.Get(R"(/version\.json)", [versionFile](const WebRequest&) { return versionFile; });
    web.Get(R"(/md5file\.json)", [this](const WebRequest&) { return ServeManifest(); });
    // The game puts a "/" of its own between the server's address and the version.
    web.Get("/+[^/]+(/res/.+)", [this](const WebRequest& request) { return ServeFile(request.capture); });
}

// Takes only the names and the version from the manifest, not its digests. The new map replaces
// the old one at the very end, so a manifest that cannot be read leaves the previous listing in
// place.
bool UpdateFiles::ReadListing() {
    std::ifstream stream(m_resources / "md5file.json");
    Json::Value manifest;
    if (!Json::parseFromStream(Json::CharReaderBuilder(), stream, &manifest, nullptr) || !manifest.isObject() ||
        !manifest["version"].isString() || !manifest["md5"].isObject()) {
        return false;
    }
    std::map<std::string, File> files;
    for (const std::string& name : manifest["md5"].getMemberNames()) {
        if (!name.starts_with(kNamePrefix)) continue;
        // Carries over the digest and file stamp already known, so that an unchanged file is not
        // hashed again.
        File& file = files[name] = m_files[name];
        // "/res/config/tank.xml" becomes "config/tank.xml" below `m_resources`.
        file.path = m_resources / name.substr(kNamePrefix.size());
    }
    m_files = std::move(files);
    m_resourceVersion = manifest["version"].asString();
    return true;
}

void UpdateFiles::RefreshDigest(File& file) {
    std::error_code missing;
    // The stamp is taken before the content is read. If the file changes in between, the older
    // stamp is stored and the next call reads it again. With an error code, a missing file gives
    // sentinel values instead of an exception.
    const auto modified = fs::last_write_time(file.path, missing);
    const auto size = fs::file_size(file.path, missing);
    if (modified == file.modified && size == file.size) return;
    const auto bytes = ReadFile(file.path);
    file.modified = modified;
    file.size = size;
    file.digest = bytes ? Md5(*bytes) : "";
}

WebResponse UpdateFiles::ServeManifest() {
    const std::lock_guard lock(m_mutex);
    if (!ReadListing()) return WebResponse::NotFound();
    Json::Value manifest;
    manifest["version"] = m_resourceVersion;
    manifest["md5"] = Json::objectValue;
    for (auto& [name, file] : m_files) {
        RefreshDigest(file);
        // A file that could not be read has no digest and is left out, so the game is not told to
        // fetch it.
        if (!file.digest.empty()) manifest["md5"][name] = file.digest;
    }
    return WebResponse::FromJson(manifest);
}

WebResponse UpdateFiles::ServeFile(const std::string& name) {
    const std::lock_guard lock(m_mutex);
    // The request's name is only a key to look up; the path comes from the listing.
    const auto listed = m_files.find(name);
    auto bytes = listed == m_files.end() ? std::nullopt : ReadFile(listed->second.path);
    if (!bytes) return WebResponse::NotFound();
    return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

}  // namespace server
