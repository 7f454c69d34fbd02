#pragma once

#include <cstdint>
#include <vector>

#include "Module/Interface/IConnection.h"

namespace game {

class Connection;

/// Turns a connection's bytes into frames and back. A frame is its whole length (4 bytes), the message id (2 bytes),
/// both little-endian, and the message. Made with `new`; it deletes itself when the connection has ended or failed.
class Session final : public ISession {
public:
    Session(Connection& connection, eSessionType tag);

    int OnRecv(const void* data, int length) override;
    void OnConnect() override;
    void OnDisconnect() override;
    void OnConnectFailed() override;

    eSessionType GetTag() const override { return m_tag; }
    void SendProto(short id, const google::protobuf::Message& message) override;

private:
    Connection& m_connection;
    eSessionType m_tag;
    /// Closed as soon as it connected, because another of its type was asked for meanwhile.
    bool m_givenUp = false;
    /// Kept between sends, so that they do not allocate.
    std::vector<std::uint8_t> m_outgoing;
};

}  // namespace game
