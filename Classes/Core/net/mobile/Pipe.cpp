/*
 * Buffers both directions of one socket. `Send` queues bytes that `OnSend` passes on as the socket
 * takes them; `OnRecv` reads once and lets `Dispatch` offer the bytes to the session until it
 * stops consuming, pauses or closes. `Close` gives up only the descriptor; the object stays until
 * the poller ends the entry.
 */
#include "Core/net/mobile/Pipe.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace tcore {
namespace {

constexpr int kReadSize = 4096;

bool MayTryAgain() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

Pipe::Pipe(int descriptor, ITcpSession* session, int sendSize, int recvSize)
    : m_descriptor(descriptor),
      m_session(session),
      m_sendBuffer(std::max(sendSize, 0)),
      m_recvBuffer(std::max(recvSize, 0)) {}

bool Pipe::Send(const void* data, int length, bool immediately) {
    if (m_closed) return false;
    // Bytes that do not fit would leave a gap in the stream, so the whole connection is given up
    // instead.
    if (!m_sendBuffer.In(data, length)) {
        Close();
        return false;
    }
    if (immediately) OnSend();  // a failure shows again at the next poll
    return true;
}

void Pipe::Close() {
    // The flag lets the destructor call this again without closing a descriptor number that may
    // since belong to another socket.
    if (!std::exchange(m_closed, true)) close(m_descriptor);
}

void Pipe::Load() {
    m_paused = false;
    Dispatch();
}

bool Pipe::OnConnected() {
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return false;
    const int on = 1;
    setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

bool Pipe::OnSend() {
    if (m_sendBuffer.GetLength() == 0) return true;
    const auto sent = send(m_descriptor, m_sendBuffer.GetData(), m_sendBuffer.GetLength(), MSG_NOSIGNAL);
    // What was not sent stays at the front of the buffer for the next poll.
    return sent < 0 ? MayTryAgain() : m_sendBuffer.Out(static_cast<unsigned>(sent));
}

bool Pipe::OnRecv() {
    char bytes[kReadSize];
    const auto received = recv(m_descriptor, bytes, sizeof bytes, 0);
    if (received < 0) return MayTryAgain();
    if (received == 0 || !m_recvBuffer.In(bytes, static_cast<unsigned>(received))) return false;
    Dispatch();
    return !m_closed;
}

void Pipe::Dispatch() {
    // A `Load` from inside the session's `OnRecv` must not offer the bytes that it is still working on.
    if (std::exchange(m_dispatching, true)) return;
    while (!m_paused && !m_closed && m_recvBuffer.GetLength() > 0) {
        const int offered = static_cast<int>(m_recvBuffer.GetLength());
        const int consumed = m_session->OnRecv(m_recvBuffer.GetData(), offered);
        // With 10 bytes buffered and 4 consumed, the next offer is 6. If that returns 0, the 6
        // wait for more data or a `Load`.
        if (consumed <= 0) break;
        m_recvBuffer.Out(std::min(consumed, offered));
    }
    m_dispatching = false;
}

}  // namespace tcore
