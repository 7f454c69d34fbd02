#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/web/WebServer.h"

namespace server {

/// A test's way to make the web API misbehave: each request to a path meets the next fault arranged for that path, and
/// is answered as usual when none is left. It also counts the requests that came to each path.
class WebFaults {
public:
    enum class Fault {
        /// Carried out at once, and answered once let go, or after `kLongestHold` of real time, so that nothing waits
        /// for ever.
        Held,
        /// Carried out twice, as if the request had been sent again on its way; the first answer is given.
        Twice,
        /// Carried out, but its connection closes without an answer.
        Unanswered,
        /// Not carried out: answered with status 500.
        Failed,
    };

    static constexpr auto kLongestHold = std::chrono::seconds(30);

    /// `path` is below "/tank/", such as "pay_server/order_reward".
    void Arrange(const std::string& path, Fault fault);
    /// One answer held back for `path` goes; when none is held, the next one that would be held goes at once.
    void LetGo(const std::string& path);
    /// Drops what is arranged and lets every held answer go, and no later one.
    void Behave();
    /// Answers held back now.
    int Held() const;
    /// Requests to `path` so far, whatever became of them.
    int Requests(const std::string& path) const;

    /// On the web server's threads: answers a request to `path`, which `carryOut` would answer.
    WebResponse Answer(const std::string& path, const std::function<WebResponse()>& carryOut);

private:
    std::optional<Fault> Take(const std::string& path);
    void Hold(const std::string& path);

    mutable std::mutex m_mutex;
    std::condition_variable m_letGo;
    std::map<std::string, std::deque<Fault>> m_arranged;
    std::map<std::string, int> m_requests;
    /// Each path's answers that may go, counted up by `LetGo`.
    std::map<std::string, int> m_freed;
    std::map<std::string, int> m_heldBy;
};

}  // namespace server
