#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/httper/HttpRequest.h"
#include "Public/CAutoLock.h"
#include "Public/CThread.h"
#include "Public/TPool.h"
#include "Public/TQueue.h"

namespace tcore {

/// Hands the modules' requests to the engine's HTTP client, from one thread for each kind, and delivers the answers
/// in the frame loop.
class Httper final : public tlib::CThread, public std::enable_shared_from_this<Httper> {
public:
    /// Modules repeat a failed request at once and without limit. So a request that is made while a failure is being
    /// delivered, or while an answer from the same address is, leaves only after a pause from the one answered: one
    /// that grows with the failures of that address in a row (`tools::RepeatPauseMs`).

    /// Starts the threads on first use.
    static Httper* GetInstance();
    ~Httper() override;

    /// Has nothing left to do: the threads run from the first use on.
    bool Launch() { return true; }
    /// Terminates the service and lets go of it; the next use makes a new one. Transfers still under way end
    /// unanswered, and no longer count as pending work. Not for a responder's callback, nor while a request is being
    /// put together.
    void Shutdown();
    /// Whether a service has been made and not shut down.
    static bool Exists();

    IHttpRequest* GetHttpRequest(eHttpDataType kind, long long id, const char* url, IHttpResponse* responder,
                                 const IContext& context);
    void Push(HttpRequest* request);
    /// For a request that was never pushed.
    void GiveBack(HttpRequest* request) { m_pool.Recover(request); }
    void Loop();

    /// Ends the threads and delivers the answers that have come. Later requests are dropped.
    void Terminate() override;
    void Run() override;

private:
    static constexpr int kKinds = 2;
    static constexpr int kRingSize = 32;
    using Ring = tlib::TQueue<HttpRequest*, kRingSize>;

    struct Lane {
        Ring requests;
        tlib::CSignal wakeUp;
    };

    struct Repeat {
        HttpRequest* request = nullptr;
        long long pauseStartMs = 0;
        int pauseMs = 0;
    };

    Httper() = default;

    void Queue(HttpRequest* request);
    void QueueDueRepeats();
    void Send(HttpRequest* request);
    void Complete(HttpRequest* request);
    HttpRequest* TakeCompleted();
    void Deliver(HttpRequest* request);
    void Drop(HttpRequest* request);

    // Main thread only.
    tlib::TPool<HttpRequest, 1, 64> m_pool;
    std::vector<Repeat> m_repeats;
    /// Of each address whose last answer was a failure, how many failed in a row.
    std::map<std::string, int, std::less<>> m_failures;
    const HttpRequest* m_delivering = nullptr;
    /// Queued and not yet answered.
    std::set<HttpRequest*> m_underWay;

    std::array<Lane, kKinds> m_lanes;
    std::atomic<int> m_nextKind{0};
    std::atomic<int> m_runningThreads{kKinds};
    std::atomic<bool> m_terminating{false};

    tlib::MutexLock m_completionLock;
    Ring m_completed;
    /// What came while the ring was full: the engine completes on the main thread, which must not wait for itself.
    std::deque<HttpRequest*> m_overflow;
};

inline Httper* GetHttperInstance() {
    return Httper::GetInstance();
}

}  // namespace tcore
