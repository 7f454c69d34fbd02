#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/faults/web/Mutations.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace faults {

/// An HTTP relay on loopback in front of the practice server's web address. It tells the game, in "version.json",
/// that the web API is here too, and spoils the next reply to a path when told to. It answers on a thread of its own.
class WebRelay {
public:
    /// `upstream` is the server's update address, such as "http://127.0.0.1:8080/".
    explicit WebRelay(std::string upstream);
    ~WebRelay();
    WebRelay(const WebRelay&) = delete;
    WebRelay& operator=(const WebRelay&) = delete;

    /// The update address to give the game in place of the server's. Ends in "/".
    std::string UpdateUrl() const;

    /// The next `replies` replies to `path` ("/tank/mail/getmail", "/version.json") are spoiled; the rest pass as they
    /// are. Each path has its own spoiler, so that replies to several can be spoiled at once. No answer lasts until
    /// `Behave`, and each request that gets none is held in silence until the game gives up on it.
    void Spoil(const std::string& path, const Mutation& mutation, int replies = 1);
    /// Whether a reply that was to be spoiled has gone out since the last `Behave`.
    bool Spoiled() const;
    /// The paths of those replies.
    std::set<std::string> SpoiledPaths() const;
    /// Nothing more is spoiled. Requests held in silence stay so until the game gives up on them.
    void Behave();
    /// How many requests are held in silence now. Safe on any thread.
    int Silent() const { return m_silent; }

    /// The path of every request so far, in order.
    std::vector<std::string> Requests() const;
    /// The last good reply to that path.
    std::optional<std::string> GoodReply(const std::string& path) const;
    /// Each login and session token that went to the game.
    std::set<std::string> Tokens() const;

private:
    void Relay(const httplib::Request& request, httplib::Response& response);
    void Note(const std::string& path, int status, const std::string& body);
    void HoldInSilence(const httplib::Request& request);
    std::string Localise(const std::string& versionFile) const;

    std::string m_upstream;
    std::unique_ptr<httplib::Server> m_listener;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_closing = false;
    std::atomic<int> m_silent = 0;

    mutable std::mutex m_mutex;
    /// Of each path, the mutation and how many replies are still to be spoiled.
    std::map<std::string, std::pair<Mutation, int>> m_spoilers;
    std::set<std::string> m_spoiled;
    std::vector<std::string> m_requests;
    std::map<std::string, std::string> m_goodReplies;
    std::set<std::string> m_tokens;
};

}  // namespace faults
