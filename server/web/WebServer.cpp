#include "server/web/WebServer.h"

#include <httplib.h>
#include <json/json.h>

#include <stdexcept>

#include "server/JsonText.h"

namespace server {
namespace {

constexpr size_t kMaxBodySize = 2 << 20;
constexpr int kPayloadTooLarge = 413;

WebRequest ReadRequest(const httplib::Request& request, std::string body) {
    httplib::Params params = request.params;
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        httplib::detail::parse_query_text(body, params);
    }
    return {.capture = request.matches.str(1), .body = std::move(body), .params = {params.begin(), params.end()}};
}

void WriteResponse(const WebResponse& answer, httplib::Response& response) {
    response.status = answer.status;
    if (answer.unanswered) {
        // A provider that gives nothing makes the library drop the connection short of the length it announced.
        response.set_content_provider(answer.body.size() + 1, answer.contentType,
                                      [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.set_content(answer.body, answer.contentType);
}

}  // namespace

WebResponse WebResponse::FromJson(const Json::Value& value) {
    return {.body = JsonText(value), .contentType = "application/json"};
}

class WebServer::Listener : public httplib::Server {
public:
    Listener() {
        // A connection kept open would hold one of the threads, and hold up `stop`.
        set_keep_alive_max_count(1);
        set_tcp_nodelay(true);
        set_payload_max_length(kMaxBodySize);
        // The library's own choice would let two servers share a port.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    ~Listener() override {
        if (svr_sock_ != INVALID_SOCKET) close(svr_sock_);
    }

    /// The port taken, or a negative number.
    int Bind(int port) {
        if (port == 0) {
            port = bind_to_any_port(kLoopback);
        } else if (!bind_to_port(kLoopback, port)) {
            return -1;
        }
        // The library queues five connections, and a sixth would wait a whole second to try again.
        ::listen(svr_sock_, SOMAXCONN);
        return port;
    }
};

WebServer::WebServer(int port) : m_listener(std::make_unique<Listener>()), m_port(m_listener->Bind(port)) {
    if (m_port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
}

WebServer::~WebServer() {
    Stop();
}

std::string WebServer::Origin() const {
    return std::string("http://") + kLoopback + ":" + std::to_string(m_port);
}

void WebServer::Get(const std::string& pattern, Handler handler) {
    m_listener->Get(pattern,
                    [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
                        WriteResponse(handler(ReadRequest(request, {})), response);
                    });
}

void WebServer::Post(const std::string& pattern, Handler handler) {
    // The body is read here because the library refuses forms of more than 8 KiB.
    m_listener->Post(pattern,
                     [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response,
                                                    const httplib::ContentReader& read) {
                         std::string body;
                         const auto append = [&body](const char* bytes, size_t size) {
                             return body.append(bytes, size).size() <= kMaxBodySize;
                         };
                         if (!request.is_multipart_form_data() && read(append)) {
                             WriteResponse(handler(ReadRequest(request, std::move(body))), response);
                         } else if (response.status != kPayloadTooLarge) {
                             WriteResponse(WebResponse::BadRequest("unreadable body"), response);
                         }
                     });
}

void WebServer::BeforeEach(std::function<void(const std::string& path)> hook) {
    m_listener->set_pre_routing_handler([hook = std::move(hook)](const httplib::Request& request, httplib::Response&) {
        hook(request.path);
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

void WebServer::Start() {
    m_thread = std::thread([this] { m_listener->listen_after_bind(); });
    // A `stop` that came before this would be lost.
    while (!m_listener->is_running()) std::this_thread::yield();
}

void WebServer::Stop() {
    if (!m_thread.joinable()) return;
    m_listener->stop();
    m_thread.join();
}

}  // namespace server
