#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Public/TString.h"
#include "engine/scene/Node.h"

namespace engine {
struct HttpResponse;
}

/// A game server of the version file.
struct oHostInfo {
    std::string name = {};
    std::string ip = {};
    int port = 0;
};

/// What "version.json" says.
struct VersionFile {
    std::string host;
    std::vector<oHostInfo> servers;
    std::optional<std::string> version;   ///< nothing when "ver" is missing or not a text
    std::optional<std::string> storeUrl;  ///< nothing when "mainsite" is not a text
};

/// Nothing when the text is broken: not an object, or with a member of the wrong type.
std::optional<VersionFile> ReadVersionFile(const std::string& text);

/// The first step of the boot: fetches "version.json", which names the web API's host and the game servers, and
/// sends the player to the store when the installed version is not the current one. Main thread only.
class CheckUpdate {
public:
    static CheckUpdate* getInstance();
    /// Forgets the version file read and the request under way; the next use starts from nothing.
    static void destroyInstance();

    /// The installed version, which the host hands over before the launch.
    static void setVersion(std::string version);
    std::string getVersion() const { return m_version; }

    /// Alerts are shown on `parent`. `onCurrent` runs once the versions are known to match.
    void checkUpdate(engine::Node* parent, std::function<void()> onCurrent);

    /// Both are empty until a version file has been read.
    const std::vector<oHostInfo>& getHostInfo() const { return m_servers; }
    std::string getHostUrl() const { return m_hostUrl; }

    /// The alert of a boot that cannot go on, `message` naming its step: the player may try again or leave the game.
    static void ShowErrorAlert(engine::Node* parent, const char* message, std::function<void()> retry);

private:
    CheckUpdate() = default;

    void Request();
    void OnReply(const engine::HttpResponse& response);
    void ShowStoreAlert(const std::string& storeUrl);

    std::string m_version;
    std::string m_hostUrl;
    std::vector<oHostInfo> m_servers;
    engine::Ref<engine::Node> m_parent;
    std::function<void()> m_onCurrent;
};

namespace game::http {

/// The address of a call of the web API: the host of the version file, directly followed by `path`.
tlib::TString<256> GetUrl(const char* path);

}  // namespace game::http
