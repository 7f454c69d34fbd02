/*
 * Carries each request from the main thread through a lane to the engine, and back through the
 * completion ring to its responder. `Push` queues it or holds it back, a lane's thread sends it,
 * and `Loop` delivers the answer and returns the request to the pool. Each responder's count of
 * requests in flight rises in `Push` and falls once, on delivery, drop or termination.
 */
#include "Core/httper/Httper.h"

#include <utility>

#include "Public/Backoff.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/net/Http.h"

namespace tcore {
namespace {

/// Each transfer holds the service too, so that its completion never meets one that has been destroyed.
std::shared_ptr<Httper>& Service() {
    return engine::immortal<std::shared_ptr<Httper>>();
}

}  // namespace

Httper* Httper::GetInstance() {
    if (!Service()) {
        // The shared pointer must own the service before the threads start, because `Send` calls
        // `shared_from_this`.
        Service().reset(new Httper);
        TCHECK(Service()->Start(kKinds));
    }
    return Service().get();
}

bool Httper::Exists() {
    return Service() != nullptr;
}

Httper::~Httper() {
    // The last transfer has come back. Its responder may have gone since the service was shut down.
    while (HttpRequest* request = TakeCompleted()) m_pool.Recover(request);
}

IHttpRequest* Httper::GetHttpRequest(eHttpDataType kind, long long id, const char* url, IHttpResponse* responder,
                                     const IContext& context) {
    TCHECK(responder);
    return m_pool.Create(kind, id, url, responder, context);
}

void Httper::Push(HttpRequest* request) {
    if (!TCHECK(!m_terminating)) return m_pool.Recover(request);
    if (request->responder) ++request->responder->m_requestsInFlight;

    // `m_delivering` is set only during a responder's callback. After a failure any new request is
    // held back, after a success only one to the same address.
    if (m_delivering && (m_delivering->errorCode != 0 || m_delivering->url == request->url)) {
        const auto failures = m_failures.find(m_delivering->url.c_str());
        const int failed = failures == m_failures.end() ? 0 : failures->second;
        // The pause counts from when the answered request was queued, so the time it took is part
        // of it. With a pause of 1000 ms and an answer after 800 ms, 200 ms remain.
        m_repeats.push_back(
            {.request = request, .pauseStartMs = m_delivering->sentAtMs, .pauseMs = tools::RepeatPauseMs(failed)});
    } else {
        Queue(request);
    }
}

void Httper::Queue(HttpRequest* request) {
    request->sentAtMs = engine::wallClockMs();
    request->underWay.emplace();
    m_underWay.insert(request);
    Lane& lane = m_lanes[request->kind];
    lane.requests.Push(request);
    lane.wakeUp.Raise();
}

void Httper::QueueDueRepeats() {
    const long long now = engine::wallClockMs();
    for (auto repeat = m_repeats.begin(); repeat != m_repeats.end();) {
        const long long paused = now - repeat->pauseStartMs;  // negative when the clock was set back
        // For a start at 1000 and a pause of 500, the request waits at 1400 and leaves at 1500. At
        // 900 the difference is -100 and it leaves at once, rather than waiting for the clock to
        // catch up.
        if (paused >= 0 && paused < repeat->pauseMs) {
            ++repeat;
        } else {
            Queue(repeat->request);
            repeat = m_repeats.erase(repeat);
        }
    }
}

void Httper::Run() {
    // Each thread takes the next lane, so there must be no more threads than lanes.
    Lane& lane = m_lanes[m_nextKind++];
    for (bool last = false; !last;) {
        lane.wakeUp.Wait();
        // Read before the ring is emptied, so requests queued ahead of the termination are still
        // sent.
        last = m_terminating;
        for (HttpRequest* request = nullptr; lane.requests.Pop(request);) Send(request);
    }
    --m_runningThreads;
}

void Httper::Send(HttpRequest* request) {
    engine::http().send({.url = request->url.c_str(), .body = request->parameters.c_str()},
                        [self = shared_from_this(), request](const engine::HttpResponse& response) {
                            request->SetOutcome(response);
                            self->Complete(request);
                        });
}

void Httper::Complete(HttpRequest* request) {
    const tlib::CAutoLock lock(&m_completionLock);
    // Once something has overflowed, later completions line up behind it even if the ring has room
    // again. `TakeCompleted` empties the ring first, so the order of arrival holds.
    if (m_overflow.empty() && !m_completed.IsFull()) {
        m_completed.Push(request);
    } else {
        m_overflow.push_back(request);
    }
}

HttpRequest* Httper::TakeCompleted() {
    const tlib::CAutoLock lock(&m_completionLock);
    HttpRequest* request = nullptr;
    if (!m_completed.Pop(request) && !m_overflow.empty()) {
        request = m_overflow.front();
        m_overflow.pop_front();
    }
    return request;
}

void Httper::Loop() {
    while (HttpRequest* request = TakeCompleted()) {
        m_underWay.erase(request);
        if (request->responder) Deliver(request);
        m_pool.Recover(request);
    }
    if (!m_terminating) QueueDueRepeats();
}

void Httper::Deliver(HttpRequest* request) {
    IHttpResponse& responder = *request->responder;
    const auto id = static_cast<int>(request->id);
    // Lowered before the callback, after which the responder is not touched again.
    --responder.m_requestsInFlight;
    m_delivering = request;
    if (request->errorCode != 0) {
        // Counted before the callback, so that a repeat pushed from it already sees this failure:
        // the first one gives 1.
        ++m_failures[request->url.c_str()];
    } else {
        m_failures.erase(request->url.c_str());
    }
    if (request->errorCode != 0) {
        responder.OnError(id, request->errorCode, request->context);
    } else {
        responder.OnResponse(id, request->response.Data(), request->response.Size(), request->context);
    }
    m_delivering = nullptr;
}

void Httper::Drop(HttpRequest* request) {
    if (request->responder) --request->responder->m_requestsInFlight;
    m_pool.Recover(request);
}

void Httper::Terminate() {
    m_terminating = true;
    for (Lane& lane : m_lanes) lane.wakeUp.Raise();
    while (m_runningThreads > 0) tlib::NapBriefly();
    // Requests that responders push during this last delivery go straight back to the pool, as the
    // flag is already up.
    Loop();
    for (const Repeat& repeat : std::exchange(m_repeats, {})) Drop(repeat.request);
    // What the engine still carries is not waited for; its completion finds the service and is dropped with it.
    for (HttpRequest* request : std::exchange(m_underWay, {})) {
        // The request itself is not recovered here, because the engine's completion still holds
        // its pointer.
        request->underWay.reset();
        if (request->responder) --request->responder->m_requestsInFlight;
    }
}

void Httper::Shutdown() {
    Terminate();
    // Comes after `Terminate`, so that callbacks run there still find this service and do not
    // start a new one.
    Service() = nullptr;
}

}  // namespace tcore
