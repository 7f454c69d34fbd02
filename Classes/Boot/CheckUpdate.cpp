#include "Boot/CheckUpdate.h"

#include <cstdlib>

#include "API/LaunchSettings.h"
#include "Boot/AlertController.h"
#include "Core/ServiceSlot.h"
#include "Module/Common/JsonNode.h"
#include "Public/Tools.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"

namespace {

constexpr const char* kVersionError = "Check version error";

/// A member that is absent is the empty text; one of another type is nothing.
std::optional<std::string> TextOrEmpty(const game::JsonNode& member) {
    return member.Exists() ? member.Text() : std::string();
}

std::optional<oHostInfo> ReadServer(const game::JsonNode& entry) {
    const auto name = TextOrEmpty(entry["name"]);
    const auto ip = TextOrEmpty(entry["ip"]);
    const auto port = TextOrEmpty(entry["port"]);
    if (!entry.IsObject() || !name || !ip || !port) return std::nullopt;
    return oHostInfo{.name = *name, .ip = *ip, .port = tools::StringAsInt(port->c_str())};
}

void LeaveGame() {
    std::exit(EXIT_SUCCESS);
}

}  // namespace

std::optional<VersionFile> ReadVersionFile(const std::string& text) {
    const auto root = game::JsonNode::Parse(text);
    const auto host = TextOrEmpty(root["host"]);
    const game::JsonNode servers = root["server"];
    if (!root.IsObject() || !host || (servers.Exists() && !servers.IsArray())) return std::nullopt;

    VersionFile file{
        .host = *host, .servers = {}, .version = root["ver"].Text(), .storeUrl = TextOrEmpty(root["mainsite"])};
    for (const game::JsonNode& entry : servers.Items()) {
        const auto server = ReadServer(entry);
        if (!server) return std::nullopt;
        file.servers.push_back(*server);
    }
    return file;
}

CheckUpdate* CheckUpdate::getInstance() {
    auto& instance = tcore::ServiceSlot<CheckUpdate>();
    if (!instance) instance.reset(new CheckUpdate());
    return instance.get();
}

void CheckUpdate::destroyInstance() {
    tcore::ServiceSlot<CheckUpdate>().reset();
}

void CheckUpdate::setVersion(std::string version) {
    getInstance()->m_version = std::move(version);
}

void CheckUpdate::checkUpdate(engine::Node* parent, std::function<void()> onCurrent) {
    m_parent = parent;
    m_onCurrent = std::move(onCurrent);
    Request();
}

void CheckUpdate::Request() {
    engine::http().get(tcore::GetLaunchSettings().updateUrl + "version.json",
                       [this](const engine::HttpResponse& response) { OnReply(response); });
}

void CheckUpdate::OnReply(const engine::HttpResponse& response) {
    const auto file = response.succeeded() ? ReadVersionFile(response.body) : std::nullopt;
    if (!file) return ShowErrorAlert(m_parent, kVersionError, [this] { Request(); });

    m_hostUrl = file->host;
    m_servers.insert(m_servers.end(), file->servers.begin(), file->servers.end());
    // The store's address matters only when the versions differ.
    if (!file->version || (*file->version != m_version && !file->storeUrl)) {
        return ShowErrorAlert(m_parent, kVersionError, [this] { Request(); });
    }
    if (*file->version != m_version) return ShowStoreAlert(*file->storeUrl);

    m_parent = nullptr;
    if (m_onCurrent) m_onCurrent();
}

void CheckUpdate::ShowErrorAlert(engine::Node* parent, const char* message, std::function<void()> retry) {
    AlertController::getInstance()->show(parent, "Error", message, "Retry", std::move(retry), "Exit", LeaveGame);
}

void CheckUpdate::ShowStoreAlert(const std::string& storeUrl) {
    const auto openStore = [storeUrl] { engine::openUrl(storeUrl); };
    AlertController::getInstance()->show(m_parent, "更新", "有新版本,请跳转商店更新", "OK", openStore, "Cancel",
                                         LeaveGame);
}

tlib::TString<256> game::http::GetUrl(const char* path) {
    tlib::TString<256> url(CheckUpdate::getInstance()->getHostUrl().c_str());
    url << path;
    return url;
}
