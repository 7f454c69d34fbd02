#pragma once

#include <memory>
#include <string_view>

#include "server/net/MessageSink.h"

namespace server {

/// One game's TCP connection. A frame is its whole length (4 bytes), the message id (2 bytes), both little-endian,
/// and the message.
class Connection : public MessageSink {
public:
    /// Nothing more is received. The connection ends with the next flush.
    virtual void Close() = 0;
};

/// A port on loopback with its connections. It never blocks, and does nothing between calls.
class Listener {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void OnAccepted(Connection&) {}
        /// When this throws, the connection is closed.
        virtual void OnFrame(Connection& connection, int id, std::string_view body) = 0;
        /// The last that is heard of the connection.
        virtual void OnClosed(Connection&) {}
    };

    /// Takes a free port when `wishedPort` is 0 or in use. Throws `std::runtime_error` when there is none.
    Listener(Owner& owner, int wishedPort);
    ~Listener();

    int Port() const;

    /// Takes new connections and delivers the frames that have arrived.
    void Receive();
    /// Writes what was sent, as far as the other ends take it.
    void Flush();

private:
    class Socket;
    struct Sockets;

    void Accept();
    void DropClosed();

    Owner& m_owner;
    std::unique_ptr<Sockets> m_sockets;
};

}  // namespace server
