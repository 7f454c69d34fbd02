/*
 * Starts connections without blocking and drives them from `Loop`. Each pass first ends the pipes
 * that were closed since the last one, then polls and serves the open ones, and at last ends the
 * connects that ran out of time. An entry begins unestablished, is promoted by `Serve` when its
 * socket becomes writable, and leaves through `End`, which tells the session. Closing a pipe only
 * marks it, so callbacks do not remove entries from the list under a running loop.
 */
#include "Core/net/mobile/Selecter.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "Core/ServiceSlot.h"
#include "Public/Tools.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace tcore {
namespace {

constexpr int kNoSocket = -1;
constexpr int kPollMicroseconds = 3;
/// The system would go on trying a server that never answers for minutes, and the player waits for the outcome.
constexpr long long kMostConnectMs = 30'000;

using Addresses = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

/// Null when the name does not resolve.
Addresses Resolve(const char* host, int port, int family) {
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    // After a failure the pointer is set to null, and for null the smart pointer does not call
    // `freeaddrinfo`.
    if (!host || getaddrinfo(host, tools::IntAsString(port), &hints, &found) != 0) found = nullptr;
    return {found, freeaddrinfo};
}

// The error comes in as an argument because logging and `close` may change `errno`.
int GiveUp(int descriptor, int error) {
    engine::log(engine::LogLevel::Error, "net", tools::Format("StartTcpClient error %d", error));
    if (descriptor != kNoSocket) close(descriptor);
    return kNoSocket;
}

int StartTcpClient(const char* host, int port) {
    const Addresses address = Resolve(host, port, AF_UNSPEC);
    if (!address) return kNoSocket;
    const int descriptor = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (descriptor == kNoSocket) return GiveUp(descriptor, errno);
    if (descriptor >= FD_SETSIZE) return GiveUp(descriptor, EMFILE);  // `select` cannot watch it
    // On a non-blocking socket `EINPROGRESS` is the normal answer; the outcome is read later in
    // `Pipe::OnConnected`.
    if (connect(descriptor, address->ai_addr, address->ai_addrlen) != 0 && errno != EINPROGRESS) {
        return GiveUp(descriptor, errno);
    }
    return descriptor;
}

}  // namespace

Selecter* Selecter::GetInstance() {
    return MadeOnFirstUse<Selecter>();
}

void Selecter::Shutdown() {
    auto& selecter = ServiceSlot<Selecter>();
    if (!selecter) return;
    while (!selecter->m_events.empty()) selecter->End(selecter->m_events.begin());
    selecter.reset();
}

int Selecter::Connections() {
    const auto& selecter = ServiceSlot<Selecter>();
    return selecter ? static_cast<int>(selecter->m_events.size()) : 0;
}

// Detaches the sessions without calling them; `Shutdown` has already emptied the list through
// `End`.
Selecter::~Selecter() {
    for (const netev& entry : m_events) {
        entry.pipe->Session()->pipe = nullptr;
        m_pipes.Recover(entry.pipe);
    }
}

std::string Selecter::GetHostIP(const char* name) {
    // Limited to IPv4, which is what the buffer below has room for.
    const Addresses address = Resolve(name, 0, AF_INET);
    char dotted[INET_ADDRSTRLEN];
    const bool known = address && getnameinfo(address->ai_addr, address->ai_addrlen, dotted, sizeof dotted, nullptr, 0,
                                              NI_NUMERICHOST) == 0;
    return known ? dotted : "";
}

bool Selecter::Connect(ITcpSession* session, const char* host, int port, int sendSize, int recvSize) {
    if (!TCHECK(session && host)) return false;
    session->host = host;
    session->port = port;
    session->initiative = true;

    const int descriptor = StartTcpClient(session->host.c_str(), port);
    if (descriptor != kNoSocket) {
        if (Pipe* pipe = m_pipes.Create(descriptor, session, sendSize, recvSize)) {
            m_events.push_back({.pipe = pipe, .connectDeadline = engine::wallClockMs() + kMostConnectMs});
            return true;
        }
        // No pipe took over the descriptor, so it is still ours to close.
        close(descriptor);
    }
    // The session hears of an immediate failure before the caller sees false.
    session->OnConnectFailed();
    return false;
}

void Selecter::Loop() {
    EndClosedConnections();
    Readiness readiness;
    if (Poll(readiness)) {
        // Walks the entries that were polled, not the list, which callbacks may extend. The check
        // for closed pipes comes again here because an earlier session's callback may have closed
        // this one.
        for (const Entry entry : m_polled) {
            if (!entry->pipe->IsClosed() && !Serve(entry, readiness)) End(entry);
        }
    }
    // After the poll, so that a connect which completed while the game stood still, as in the background, counts.
    EndLateConnects();
}

void Selecter::EndClosedConnections() {
    for (auto entry = m_events.begin(); entry != m_events.end();) {
        entry = entry->pipe->IsClosed() ? End(entry) : std::next(entry);
    }
}

void Selecter::EndLateConnects() {
    const long long now = engine::wallClockMs();
    for (auto entry = m_events.begin(); entry != m_events.end();) {
        // A connect begun at 5,000 ms ends in the first pass at or after 35,000. Closed pipes are
        // left to `EndClosedConnections`.
        const bool late = !entry->established && !entry->pipe->IsClosed() && now >= entry->connectDeadline;
        entry = late ? End(entry) : std::next(entry);
    }
}

bool Selecter::Poll(Readiness& readiness) {
    fd_set watched;
    FD_ZERO(&watched);
    int largest = 0;
    m_polled.clear();
    for (auto entry = m_events.begin(); entry != m_events.end(); ++entry) {
        if (entry->pipe->IsClosed()) continue;  // by a callback, a moment ago
        FD_SET(entry->pipe->Descriptor(), &watched);
        largest = std::max(largest, entry->pipe->Descriptor());
        m_polled.push_back(entry);
    }
    if (m_polled.empty()) return false;

    // `select` overwrites its sets, so each question gets its own copy.
    readiness = {watched, watched, watched};
    timeval timeout{0, kPollMicroseconds};
    // A timeout gives 0 and an error -1; both skip serving for this pass.
    return select(largest + 1, &readiness.readable, &readiness.writable, &readiness.broken, &timeout) > 0;
}

bool Selecter::Serve(Entry entry, const Readiness& readiness) {
    Pipe& pipe = *entry->pipe;
    const bool readable = FD_ISSET(pipe.Descriptor(), &readiness.readable);
    const bool writable = FD_ISSET(pipe.Descriptor(), &readiness.writable);
    if (FD_ISSET(pipe.Descriptor(), &readiness.broken)) return false;
    // Sends before it reads, and a failed send ends the connection without another read.
    if (entry->established) return (!writable || pipe.OnSend()) && (!readable || pipe.OnRecv());

    if (!writable) return TCHECK(!readable, "select logic error, type %d", entry->established);
    if (!pipe.OnConnected()) return false;
    entry->established = true;
    // Splicing relinks the node without copying it, so `entry` and the iterators in `m_polled`
    // stay valid.
    m_events.splice(m_events.begin(), m_events, entry);
    // Set before the callback, so that the session can already send from `OnConnect`.
    pipe.Session()->pipe = &pipe;
    pipe.Session()->OnConnect();
    return true;
}

// Everything needed from the entry is read before the pipe is recovered and the node erased. The
// session is called last, when its pipe is null and the list is consistent, because it may connect
// again or delete itself.
Selecter::Entry Selecter::End(Entry entry) {
    ITcpSession* session = entry->pipe->Session();
    const bool established = entry->established;
    m_pipes.Recover(entry->pipe);
    const Entry next = m_events.erase(entry);

    session->pipe = nullptr;
    established ? session->OnDisconnect() : session->OnConnectFailed();
    return next;
}

}  // namespace tcore
