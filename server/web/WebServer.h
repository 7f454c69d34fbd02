#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace Json {
class Value;
}

namespace server {

/// The only address that the practice server listens on.
inline constexpr const char* kLoopback = "127.0.0.1";

struct WebRequest {
    /// What the first group of the route's pattern matched.
    std::string capture = {};
    std::string body = {};
    /// The decoded parameters of the address and of a form in the body.
    std::map<std::string, std::string> params = {};
};

struct WebResponse {
    int status = 200;
    std::string body = {};
    std::string contentType = "text/plain";
    /// The connection closes after the headers, so that the client has no answer.
    bool unanswered = false;

    static WebResponse FromJson(const Json::Value& value);
    static WebResponse BadRequest(std::string reason) { return {.status = 400, .body = std::move(reason)}; }
    static WebResponse NotFound() { return {.status = 404, .body = "not found"}; }
};

/// HTTP on loopback. Routes are added before `Start`; their handlers run on several threads at once.
class WebServer {
public:
    using Handler = std::function<WebResponse(const WebRequest& request)>;

    /// Takes the port, or with 0 a free one. Throws `std::runtime_error` when it cannot.
    explicit WebServer(int port);
    ~WebServer();

    int Port() const { return m_port; }
    /// The address without a path: "http://127.0.0.1:8080".
    std::string Origin() const;

    /// `pattern` is a regular expression for the whole path.
    void Get(const std::string& pattern, Handler handler);
    void Post(const std::string& pattern, Handler handler);
    /// Runs before every request is routed, on the thread that answers it.
    void BeforeEach(std::function<void(const std::string& path)> hook);

    void Start();
    /// Returns when the requests under way have been answered.
    void Stop();

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace server
