#pragma once

#include <string>

namespace tcore {

/// An established connection, as its session sees it.
class IPipe {
public:
    virtual ~IPipe() = default;

    /// Buffers the bytes, and with `immediately` also sends what is buffered. Bytes that do not fit close the pipe.
    virtual bool Send(const void* data, int length, bool immediately) = 0;
    /// The session hears `OnDisconnect` at the next poll, or as soon as its `OnRecv` returns.
    virtual void Close() = 0;
    /// Holds received bytes back until `Load`, which offers them at once.
    virtual void Cache() = 0;
    virtual void Load() = 0;
};

/// What the core fills in for a session.
class ISocket {
public:
    virtual ~ISocket() = default;

    IPipe* pipe = nullptr;  ///< set from just before `OnConnect` until just before `OnDisconnect`
    std::string host;
    int port = 0;
    bool initiative = false;  ///< whether it was ever given to `ICore::Connect`
};

/// The user of one TCP connection (`ICore::Connect`). It hears either `OnConnectFailed`, or `OnConnect`, any number
/// of `OnRecv` and `OnDisconnect`; it may delete itself in the last call.
class ITcpSession : public ISocket {
public:
    /// Is offered all bytes not yet consumed, and returns how many it consumes; 0 or less to wait for more.
    virtual int OnRecv(const void* data, int length) = 0;
    virtual void OnConnect() = 0;
    virtual void OnDisconnect() = 0;
    virtual void OnConnectFailed() = 0;

    /// Both are false without a connection.
    bool Send(const void* data, int length, bool immediately) const {
        return pipe && pipe->Send(data, length, immediately);
    }
    bool Close() const {
        if (!pipe) return false;
        pipe->Close();
        return true;
    }
};

}  // namespace tcore
