#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace test {

class CoreTest;

/// A web API on loopback whose replies a test writes. Making one takes the game through the version check, so that
/// its requests come here. A path without a reply is refused with a code that no screen reports.
class FakeWebApi {
public:
    /// `loginPort` is that of the one game server which the version file lists.
    explicit FakeWebApi(CoreTest& game, int loginPort = 0);
    ~FakeWebApi();

    /// From now on the path succeeds with this JSON as its "value".
    void Answer(const std::string& path, const std::string& value);
    void Refuse(const std::string& path, int code);
    /// From now on the path is answered with exactly these bytes.
    void AnswerRaw(const std::string& path, const std::string& body);
    /// The next `times` requests for the path end in a transport error.
    void Fail(const std::string& path, int times = 1);
    /// Until `Release`, requests for the path are heard but not answered. Turn off `m_clockWaitsForWork` meanwhile.
    void Hold(const std::string& path);
    void Release(const std::string& path);

    /// The form bodies posted to the path so far, as in "account=7&token=secret".
    std::vector<std::string> Posts(const std::string& path);

private:
    struct Route {
        std::string reply = R"({"code": -1})";
        int failuresLeft = 0;
        std::vector<std::string> posts;
    };

    void Listen(int loginPort);

    std::mutex m_mutex;
    std::condition_variable m_released;
    std::set<std::string> m_held;
    bool m_stopping = false;
    std::map<std::string, Route> m_routes;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::string m_url;
};

}  // namespace test
