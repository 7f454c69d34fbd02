/*
 * Serves the version file and the replies a test has set, from an HTTP server on threads of its
 * own. The test's thread changes routes and holds while handlers read them, so both sides go
 * through `m_mutex`. The constructor listens first, because the update address needs the port, and
 * then runs the game until its version check is done.
 */
#include "tests/Classes/support/FakeWebApi.h"

#include <httplib.h>

#include "API/LaunchSettings.h"
#include "Boot/CheckUpdate.h"
#include "tests/Classes/support/GameTest.h"

namespace test {
namespace {

constexpr int kServerError = 500;

}  // namespace

FakeWebApi::FakeWebApi(CoreTest& game, int loginPort) : m_server(std::make_unique<httplib::Server>()) {
    Listen(loginPort);
    tcore::GetLaunchSettings().updateUrl = m_url + "/";
    // Shared with the callback, which may still come after the wait here has been given up.
    const auto checked = std::make_shared<bool>(false);
    CheckUpdate::getInstance()->checkUpdate(engine::make<engine::Node>(), [checked] { *checked = true; });
    EXPECT_TRUE(game.RunUntil([&] { return *checked; }));
}

FakeWebApi::~FakeWebApi() {
    {
        const std::lock_guard lock(m_mutex);
        // A handler may be waiting on a held path, and the thread could not be joined before it
        // returns. The flag therefore has to be set, and the waiters woken, before the server
        // stops.
        m_stopping = true;
    }
    m_released.notify_all();
    m_server->stop();
    m_thread.join();
}

void FakeWebApi::Listen(int loginPort) {
    m_url = "http://127.0.0.1:" + std::to_string(m_server->bind_to_any_port("127.0.0.1"));
    const std::string versionFile =
        tools::Format(R"({"ver": "%s", "host": "%s", "server": [{"name": "test", "ip": "127.0.0.1", "port": "%d"}]})",
                      CheckUpdate::getInstance()->getVersion().c_str(), m_url.c_str(), loginPort);
    // Registered ahead of the catch-all route, since the first pattern that matches handles the
    // request.
    m_server->Get("/version.json", [versionFile](const httplib::Request&, httplib::Response& response) {
        response.set_content(versionFile, "application/json");
    });
    const auto route = [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(m_mutex);
        // Noted before the wait, so `Posts` shows a request while it is still held.
        m_routes[request.path].posts.push_back(request.body);
        m_released.wait(lock, [&] { return m_stopping || !m_held.contains(request.path); });
        // Read after the wait, which gives up the mutex: a reply set during the hold is the one
        // sent.
        Route& known = m_routes[request.path];
        if (known.failuresLeft > 0) {
            --known.failuresLeft;
            response.status = kServerError;
        } else {
            response.set_content(known.reply, "application/json");
        }
    };
    m_server->Get(".*", route);
    m_server->Post(".*", route);
    m_server->set_keep_alive_max_count(1);  // an idle connection would hold up `stop`
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
}

void FakeWebApi::Answer(const std::string& path, const std::string& value) {
    // The value is inserted as it stands, so a string has to bring its own quotes: 7 gives
    // {"code": 0, "value": 7}.
    AnswerRaw(path, R"({"code": 0, "value": )" + value + "}");
}

void FakeWebApi::Refuse(const std::string& path, int code) {
    AnswerRaw(path, tools::Format(R"({"code": %d})", code));
}

void FakeWebApi::AnswerRaw(const std::string& path, const std::string& body) {
    const std::lock_guard lock(m_mutex);
    m_routes[path].reply = body;
}

void FakeWebApi::Fail(const std::string& path, int times) {
    const std::lock_guard lock(m_mutex);
    // Replaces what is left of an earlier call and does not add to it.
    m_routes[path].failuresLeft = times;
}

void FakeWebApi::Hold(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    m_held.insert(path);
}

void FakeWebApi::Release(const std::string& path) {
    {
        const std::lock_guard lock(m_mutex);
        m_held.erase(path);
    }
    m_released.notify_all();
}

std::vector<std::string> FakeWebApi::Posts(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    return m_routes[path].posts;
}

}  // namespace test
