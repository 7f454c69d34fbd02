#include "Boot/DynamicUpdate.h"

#include <algorithm>
#include <filesystem>

#include "Core/ServiceSlot.h"
#include "Module/Common/JsonNode.h"
#include "Public/Backoff.h"
#include "Public/Md5.h"
#include "Public/Tools.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kMsPerSecond = 1000;

std::optional<UpdateManifest> ReadManifest(const std::string& text) {
    const auto root = game::JsonNode::Parse(text);
    const game::JsonNode version = root["version"];
    const game::JsonNode digests = root["md5"];
    if (!root.IsObject() || (version.Exists() && !version.Text()) || (digests.Exists() && !digests.IsObject())) {
        return std::nullopt;
    }
    UpdateManifest manifest{.version = version.Text().value_or(""), .digests = {}};
    for (const auto& [name, value] : digests.Members()) {
        const auto digest = value.Text();
        if (!digest) return std::nullopt;
        manifest.digests[name] = *digest;
    }
    return manifest;
}

bool StaysInsideWritableDirectory(const UpdateManifest& manifest) {
    const auto isFileInside = [](const auto& entry) {
        const std::string& name = entry.first;
        return name.starts_with('/') && !name.ends_with('/') && engine::staysInsideFolder(name.substr(1));
    };
    return (manifest.version.empty() || engine::staysInsideFolder(manifest.version)) &&
           std::ranges::all_of(manifest.digests, isFileInside);
}

std::string LocalManifestPath() {
    return engine::files().writableDirectory() + "md5file.json";
}

bool MakeDirectoriesOf(const std::string& path) {
    for (size_t end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1)) {
        if (!tools::file::MakeDir(path.substr(0, end).c_str())) return false;
    }
    return true;
}

void AfterRetryPause(int failures, std::function<void()> retry) {
    using namespace engine::action;
    const float pause = static_cast<float>(tools::RepeatPauseMs(failures)) / kMsPerSecond;
    engine::director().runningScene()->runAction(sequence({delay(pause), call(std::move(retry))}));
}

std::string PathOf(const std::string& name) {
    return engine::files().writableDirectory() + name.substr(1);
}

/// A name that is a folder here can never be written, however often it is fetched.
bool NamesAFolder(const std::string& name) {
    std::error_code error;
    return std::filesystem::is_directory(PathOf(name), error);
}

/// Nor can a name that the same manifest uses as a folder of another: whichever comes first is in the other's way.
bool NamesAFolderOfAnother(const std::map<std::string, std::string>& digests, const std::string& name) {
    const std::string folder = name + '/';
    const auto next = digests.lower_bound(folder);
    return next != digests.end() && next->first.starts_with(folder);
}

}  // namespace

std::optional<UpdateManifest> ReadUpdateManifest(const std::string& text) {
    auto manifest = ReadManifest(text);
    return manifest && StaysInsideWritableDirectory(*manifest) ? manifest : std::nullopt;
}

DynamicUpdate* DynamicUpdate::getInstance() {
    auto& instance = tcore::ServiceSlot<DynamicUpdate>();
    if (!instance) instance.reset(new DynamicUpdate());
    return instance.get();
}

void DynamicUpdate::destroyInstance() {
    tcore::ServiceSlot<DynamicUpdate>().reset();
}

DynamicUpdate::DynamicUpdate() {
    const std::string path = LocalManifestPath();
    if (!engine::files().exists(path)) return;
    if (auto manifest = ReadManifest(engine::files().read(path).value_or(""))) {
        m_localDigests = std::move(manifest->digests);
    }
}

void DynamicUpdate::dynamicUpdateResource(const char* fileBase, const char* manifestUrl, ResultCallback result,
                                          ProgressCallback progress) {
    m_fileBase = fileBase;
    m_result = std::move(result);
    m_progress = std::move(progress);
    engine::http().get(manifestUrl, [this](const engine::HttpResponse& response) { OnManifest(response); });
}

void DynamicUpdate::OnManifest(const engine::HttpResponse& response) {
    auto manifest = response.succeeded() ? ReadUpdateManifest(response.body) : std::nullopt;
    if (!manifest) return m_result(eUpdate_ManifestError);

    const auto cannotBeWritten = [&digests = manifest->digests](const std::string& name) {
        return NamesAFolder(name) || NamesAFolderOfAnother(digests, name);
    };
    if (const auto folder = std::ranges::find_if(manifest->digests, cannotBeWritten,
                                                 &std::map<std::string, std::string>::value_type::first);
        folder != manifest->digests.end()) {
        return RefuseFolder(folder->first);
    }
    m_manifestBytes = response.body;
    m_fileBase.append("/").append(engine::escapeUrlPath(manifest->version));
    m_remoteDigests = std::move(manifest->digests);
    m_failures.clear();
    m_pending = 0;
    for (const auto& [name, digest] : m_remoteDigests) {
        if (m_localDigests[name] == digest) continue;
        ++m_pending;
        RequestFile(name);
    }
    isUpdateComplated();
}

void DynamicUpdate::RequestFile(const std::string& name) {
    engine::http().get(FileUrl(name), [this, name](const engine::HttpResponse& response) { OnFile(name, response); });
}

void DynamicUpdate::OnFile(const std::string& name, const engine::HttpResponse& response) {
    const eUpdateError code = StoreFile(name, response);
    if (code == eUpdate_Success) {
        --m_pending;
        m_progress(name.substr(1).c_str(), code, Fraction());
        isUpdateComplated();
        return;
    }
    if (code == eUpdate_SaveError && NamesAFolder(name)) return RefuseFolder(name);
    if (code != eUpdate_DownloadError) m_result(code);
    m_progress(FileUrl(name).c_str(), code, Fraction());
    AfterRetryPause(++m_failures[name], [this, name] { RequestFile(name); });
}

eUpdateError DynamicUpdate::StoreFile(const std::string& name, const engine::HttpResponse& response) const {
    if (!response.succeeded()) return eUpdate_DownloadError;
    if (tlib::md5(response.body) != m_remoteDigests.at(name)) return eUpdate_Md5Error;
    const std::string path = PathOf(name);
    return MakeDirectoriesOf(path) && engine::writeFile(path, response.body) ? eUpdate_Success : eUpdate_SaveError;
}

void DynamicUpdate::RefuseFolder(const std::string& name) {
    engine::log(engine::LogLevel::Error, "update", name + " names a folder, which no file can replace");
    m_result(eUpdate_ManifestError);
}

bool DynamicUpdate::isUpdateComplated() {
    if (m_pending > 0) return false;
    // Should this fail, the files are current all the same, and the next start only fetches them again.
    engine::writeFile(LocalManifestPath(), m_manifestBytes);
    m_result(eUpdate_Success);
    return true;
}

std::string DynamicUpdate::FileUrl(const std::string& name) const {
    return m_fileBase + engine::escapeUrlPath(name);
}

float DynamicUpdate::Fraction() const {
    const size_t total = m_remoteDigests.size();
    return static_cast<float>(total - m_pending) / static_cast<float>(total);
}
