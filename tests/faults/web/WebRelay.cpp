#include "tests/faults/web/WebRelay.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <json/json.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace faults {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kWebApi = "/tank/";
constexpr const char* kVersionFile = "/version.json";
/// What the server's reply says when it cannot be reached.
constexpr int kBadGateway = 502;
/// How often a request held in silence looks whether the client has given up.
constexpr int kWatchMs = 50;

std::string Origin(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    return url;
}

std::optional<Json::Value> ParseJson(const std::string& text) {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value document;
    if (!reader->parse(text.data(), text.data() + text.size(), &document, nullptr)) return std::nullopt;
    return document;
}

/// The port at one end of a socket, or 0.
int PortOf(int socket, bool peer) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? getpeername(socket, generic, &size) : getsockname(socket, generic, &size)) != 0) return 0;
    return address.sin_family == AF_INET ? ntohs(address.sin_port) : 0;
}

/// The socket of this process that joins the local port to the remote one, or -1. A handler is not given its
/// connection, and the connection is what must be watched: the client closes it when it gives up.
int ConnectionOf(int localPort, int remotePort) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int socket = std::atoi(entry.path().filename().c_str());
        if (PortOf(socket, false) == localPort && PortOf(socket, true) == remotePort) return socket;
    }
    return -1;
}

}  // namespace

WebRelay::WebRelay(std::string upstream) : m_upstream(Origin(std::move(upstream))), m_listener(new httplib::Server) {
    const auto relay = [this](const httplib::Request& request, httplib::Response& response) {
        Relay(request, response);
    };
    m_listener->Get(".*", relay);
    m_listener->Post(".*", relay);
    m_port = m_listener->bind_to_any_port(kLoopback);
    if (m_port <= 0) throw std::runtime_error("the web relay cannot listen");
    m_thread = std::thread([this] { m_listener->listen_after_bind(); });
}

WebRelay::~WebRelay() {
    m_closing = true;
    m_listener->stop();
    m_thread.join();
}

std::string WebRelay::UpdateUrl() const {
    return "http://" + std::string(kLoopback) + ":" + std::to_string(m_port) + "/";
}

void WebRelay::Spoil(const std::string& path, const Mutation& mutation, int replies) {
    const std::lock_guard lock(m_mutex);
    m_spoilers.insert_or_assign(path, std::pair{mutation, replies});
}

bool WebRelay::Spoiled() const {
    const std::lock_guard lock(m_mutex);
    return !m_spoiled.empty();
}

std::set<std::string> WebRelay::SpoiledPaths() const {
    const std::lock_guard lock(m_mutex);
    return m_spoiled;
}

void WebRelay::Behave() {
    const std::lock_guard lock(m_mutex);
    m_spoilers.clear();
    m_spoiled.clear();
}

std::vector<std::string> WebRelay::Requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::optional<std::string> WebRelay::GoodReply(const std::string& path) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_goodReplies.find(path);
    if (found == m_goodReplies.end()) return std::nullopt;
    return found->second;
}

std::set<std::string> WebRelay::Tokens() const {
    const std::lock_guard lock(m_mutex);
    return m_tokens;
}

void WebRelay::Relay(const httplib::Request& request, httplib::Response& response) {
    httplib::Client server(m_upstream);
    const std::string contentType = request.get_header_value("Content-Type");
    const httplib::Result result =
        request.method == "POST" ? server.Post(request.target, request.body, contentType) : server.Get(request.target);
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): the analyzer loses what the test of `result` found
    const int status = result ? result->status : kBadGateway;
    std::string body = result ? result->body : std::string();
    if (request.path == kVersionFile && status == 200) body = Localise(body);
    Note(request.path, status, body);

    std::optional<Mutation> mutation;
    {
        const std::lock_guard lock(m_mutex);
        if (const auto spoiler = m_spoilers.find(request.path); spoiler != m_spoilers.end()) {
            auto& [spoiling, replies] = spoiler->second;
            mutation = spoiling;
            // A server that does not answer stays silent, also to the client's own second try on a new connection.
            if (spoiling.kind != Mutation::Kind::NoAnswer && --replies <= 0) m_spoilers.erase(spoiler);
            m_spoiled.insert(request.path);
        }
    }
    Answer answer = mutation ? Apply(*mutation, body) : Answer{.status = status, .body = body};
    if (answer.silent) {
        HoldInSilence(request);
        // Whatever the listener writes now goes to a connection that the client has closed, or to none.
        response.set_content_provider(1, "application/json",
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.status = answer.status;
    response.set_content(answer.body, result ? result->get_header_value("Content-Type") : "text/plain");
}

void WebRelay::HoldInSilence(const httplib::Request& request) {
    const int connection = ConnectionOf(m_port, request.remote_port);
    if (connection < 0) {
        std::cerr << "the web relay cannot find the connection of " << request.path << " to hold it\n";
        return;
    }
    ++m_silent;
    // Until the client closes its end: no bytes are read, and the listener reads nothing while its handler runs.
    for (pollfd watch{.fd = connection, .events = POLLRDHUP, .revents = 0}; !m_closing; watch.revents = 0) {
        if (poll(&watch, 1, kWatchMs) != 0) break;
    }
    --m_silent;
}

void WebRelay::Note(const std::string& path, int status, const std::string& body) {
    const bool webApi = path.starts_with(kWebApi);
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(path);
    if (status != 200) return;
    m_goodReplies[path] = body;
    if (!webApi) return;
    const std::optional<Json::Value> reply = ParseJson(body);
    if (!reply || !reply->isObject() || !(*reply)["value"].isObject()) return;
    for (const char* key : {"login_token", "token"}) {
        const Json::Value& token = (*reply)["value"][key];
        if (token.isString() && !token.asString().empty()) m_tokens.insert(token.asString());
    }
}

std::string WebRelay::Localise(const std::string& versionFile) const {
    std::optional<Json::Value> document = ParseJson(versionFile);
    if (!document || !document->isObject()) return versionFile;
    (*document)["host"] = Origin(UpdateUrl());
    if (document->isMember("mainsite")) (*document)["mainsite"] = UpdateUrl();
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, *document);
}

}  // namespace faults
