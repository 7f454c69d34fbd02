#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    /// A request with a body is a POST, one without is a GET.
    std::string body = {};
    std::string contentType = "application/x-www-form-urlencoded";
    /// How long connecting may take, and then how long the server may stay silent.
    std::chrono::seconds timeout{20};
    /// A longer answer body ends the transfer as no answer would: far more than any reply or resource file needs.
    std::size_t mostBodyBytes = std::size_t{64} << 20;
};

struct HttpResponse {
    static constexpr int kNoAnswer = -1;

    /// The HTTP status, or `kNoAnswer` when no whole answer came.
    int code = kNoAnswer;
    std::string body = {};

    bool succeeded() const { return code >= 200 && code <= 299; }
};

/// Runs transfers in parallel on a thread of its own. Only http and https are spoken, and certificates are checked.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse& response)>;

    HttpClient();
    ~HttpClient();

    /// Safe on any thread. `done` runs once, on the main thread; until then the transfer counts as pending work.
    void send(HttpRequest request, Completion done);
    void get(std::string url, Completion done) { send({.url = std::move(url)}, std::move(done)); }

    /// Drops the transfers under way, whose completions never run, and all that are sent later.
    void stop();
    /// Drops the transfers under way, whose completions never run, and ends the client's thread. The next transfer
    /// starts it again.
    void reset();

private:
    class Worker;
    std::mutex m_mutex;
    std::unique_ptr<Worker> m_worker;
    bool m_stopped = false;
};

/// The process's client. It stops when the process exits.
HttpClient& http();

}  // namespace engine
