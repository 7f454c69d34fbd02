#pragma once

#include "API/ITcpSession.h"
#include "Public/CBuffer.h"

namespace tcore {

/// A non-blocking socket, which it owns, with a buffer for each direction.
class Pipe final : public IPipe {
public:
    Pipe(int descriptor, ITcpSession* session, int sendSize, int recvSize);
    ~Pipe() override { Close(); }

    bool Send(const void* data, int length, bool immediately) override;
    void Close() override;
    void Cache() override { m_paused = true; }
    void Load() override;

    // For the poller. False means that the connection is over.

    /// The socket has finished connecting, well or badly.
    bool OnConnected();
    /// Sends what the socket takes of the buffer.
    bool OnSend();
    /// Reads once, and offers the session what has arrived.
    bool OnRecv();

    int Descriptor() const { return m_descriptor; }
    ITcpSession* Session() const { return m_session; }
    bool IsClosed() const { return m_closed; }

private:
    void Dispatch();

    int m_descriptor;
    ITcpSession* m_session;
    tlib::CBuffer m_sendBuffer;
    tlib::CBuffer m_recvBuffer;
    bool m_closed = false;
    bool m_paused = false;
    bool m_dispatching = false;
};

}  // namespace tcore
