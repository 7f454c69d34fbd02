/*
 * Stands between a route and its real work: `Answer` takes the next fault arranged for the path
 * and bends the reply accordingly. Tests steer it from other threads, with all counts and queues
 * under `m_mutex`. The lock is not held while `carryOut` runs, nor while an answer waits in
 * `Hold`.
 */
#include "server/web/WebFaults.h"

namespace server {
namespace {

constexpr int kFailed = 500;

}  // namespace

void WebFaults::Arrange(const std::string& path, Fault fault) {
    const std::lock_guard lock(m_mutex);
    m_arranged[path].push_back(fault);
}

void WebFaults::LetGo(const std::string& path) {
    {
        const std::lock_guard lock(m_mutex);
        ++m_freed[path];
    }
    // Wakes all, because the holds of every path share one condition variable, and a single
    // wake-up could reach the wrong path.
    m_letGo.notify_all();
}

// Sets each path's permits to the number of answers waiting there. With three held and one permit
// unspent it becomes 3, so all three go; with none held, leftover permits fall to 0 and a later
// hold waits.
void WebFaults::Behave() {
    {
        const std::lock_guard lock(m_mutex);
        m_arranged.clear();
        // Each waiting hold looks at its path's count, so the counts stay where they are.
        for (auto& [path, freed] : m_freed) freed = m_heldBy[path];
        for (const auto& [path, held] : m_heldBy) m_freed[path] = held;
    }
    m_letGo.notify_all();
}

int WebFaults::Held() const {
    const std::lock_guard lock(m_mutex);
    int held = 0;
    for (const auto& [path, count] : m_heldBy) held += count;
    return held;
}

int WebFaults::Requests(const std::string& path) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_requests.find(path);
    return found == m_requests.end() ? 0 : found->second;
}

std::optional<WebFaults::Fault> WebFaults::Take(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    ++m_requests[path];
    auto& arranged = m_arranged[path];
    if (arranged.empty()) return std::nullopt;
    const Fault fault = arranged.front();
    arranged.pop_front();
    return fault;
}

void WebFaults::Hold(const std::string& path) {
    std::unique_lock lock(m_mutex);
    ++m_heldBy[path];
    int& freed = m_freed[path];
    // The condition is checked before waiting, so an earlier `LetGo` counts. The reference stays
    // good while the lock is released, since map entries do not move and none is erased.
    m_letGo.wait_for(lock, kLongestHold, [&freed] { return freed > 0; });
    // After a timeout there is no permit to spend, and the count must not go below 0.
    if (freed > 0) --freed;
    --m_heldBy[path];
}

WebResponse WebFaults::Answer(const std::string& path, const std::function<WebResponse()>& carryOut) {
    const auto fault = Take(path);
    if (!fault) return carryOut();
    switch (*fault) {
        case Fault::Held: {
            // Carried out before the wait, so its effects are already there while the answer is
            // held.
            WebResponse answer = carryOut();
            Hold(path);
            return answer;
        }
        case Fault::Twice: {
            WebResponse first = carryOut();
            carryOut();
            return first;
        }
        case Fault::Unanswered: {
            WebResponse answer = carryOut();
            answer.unanswered = true;
            return answer;
        }
        case Fault::Failed: break;
    }
    return {.status = kFailed, .body = "failed on purpose"};
}

}  // namespace server
