/*
 * Polls the game's TCP connections: bytes move only inside `Receive` and `Flush`. `Receive`
 * accepts what is waiting, then reads each connection once and hands its complete frames to the
 * owner. What the owner sends piles up in `m_outgoing` until `Flush` writes it. Closing only sets
 * a flag, so a connection may be closed from inside its own callback; the object itself goes at
 * the end of `Flush`, after `OnClosed`.
 */
#include "server/net/Listener.h"

#include <google/protobuf/message_lite.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <cstdint>
#include <list>
#include <string>

#include "engine/base/Log.h"

namespace server {
namespace {

using asio::ip::tcp;

constexpr size_t kLengthBytes = 4;
constexpr size_t kIdBytes = 2;
constexpr size_t kHeaderBytes = kLengthBytes + kIdBytes;
/// The size of the game's send buffer.
constexpr size_t kLongestFrame = 10'240;
/// What one connection may bring in one pass, so that a flood cannot hold up the others.
constexpr size_t kReadBytes = 16'384;
/// A game that is this far behind has stopped reading.
constexpr size_t kLongestBacklog = 4 << 20;

void AppendLittleEndian(std::string& bytes, size_t value, size_t width) {
    for (size_t place = 0; place < width; ++place) bytes += static_cast<char>(value >> (8 * place));
}

// The first byte is the lowest: 00 28 00 00 reads as 0x28 << 8, which is 10,240. Without the cast
// to `uint8_t`, a signed `char` of 0x80 or more would fill the higher bits with ones.
size_t ReadLittleEndian(std::string_view bytes) {
    size_t value = 0;
    for (size_t place = 0; place < bytes.size(); ++place)
        value |= static_cast<size_t>(static_cast<uint8_t>(bytes[place])) << (8 * place);
    return value;
}

// `would_block` only means that nothing can move now, and the next pass tries again. The end of
// the stream is a failure too, so a game that hangs up gets closed.
bool IsFailure(const asio::error_code& error) {
    return error && error != asio::error::would_block && error != asio::error::interrupted;
}

}  // namespace

class Listener::Socket final : public Connection {
public:
    explicit Socket(tcp::socket socket) : m_socket(std::move(socket)) {
        asio::error_code error;
        m_socket.set_option(tcp::no_delay(true), error);
        // A socket that cannot be made non-blocking starts out closed, as one read on it could
        // stall all the others.
        m_socket.non_blocking(true, error);
        m_closed = IsFailure(error);
    }

    bool IsClosed() const { return m_closed; }
    void Close() override { m_closed = true; }

    void Send(int id, const google::protobuf::MessageLite& message) override {
        if (m_closed) return;
        // The length counts the header as well: a message of 10 bytes is announced as 16.
        AppendLittleEndian(m_outgoing, kHeaderBytes + message.ByteSizeLong(), kLengthBytes);
        AppendLittleEndian(m_outgoing, id, kIdBytes);
        message.AppendToString(&m_outgoing);
    }

    void Receive(Owner& owner) {
        std::array<char, kReadBytes> bytes;
        asio::error_code error;
        m_incoming.append(bytes.data(), m_socket.read_some(asio::buffer(bytes), error));
        if (IsFailure(error)) return Close();
        try {
            DeliverFrames(owner);
        } catch (const std::exception& fault) {
            engine::log(engine::LogLevel::Error, "server", std::string("closing a connection: ") + fault.what());
            Close();
        }
    }

    // A closed connection still gets this write, so that what was sent before `Close` can leave.
    // The backlog is measured after it, by what the system did not take.
    void Flush() {
        if (m_outgoing.empty()) return;
        asio::error_code error;
        m_outgoing.erase(0, m_socket.write_some(asio::buffer(m_outgoing), error));
        if (IsFailure(error) || m_outgoing.size() > kLongestBacklog) Close();
    }

private:
    // A frame that is cut off stays in `m_incoming` for the next pass. `rest` and the bodies are
    // views into `m_incoming`, which must not change until the loop ends; an owner that needs a
    // body after `OnFrame` has to copy it.
    void DeliverFrames(Owner& owner) {
        std::string_view rest = m_incoming;
        while (!m_closed && rest.size() >= kHeaderBytes) {
            const size_t length = ReadLittleEndian(rest.substr(0, kLengthBytes));
            // A length below 6 would wrap around in the subtraction below, and 0 would never move
            // the loop on.
            if (length < kHeaderBytes || length > kLongestFrame) throw std::runtime_error("a frame of a wrong length");
            if (length > rest.size()) break;
            // The step through `int16_t` keeps the sign: FF FF is -1, not 65,535.
            const auto id = static_cast<int16_t>(ReadLittleEndian(rest.substr(kLengthBytes, kIdBytes)));
            owner.OnFrame(*this, id, rest.substr(kHeaderBytes, length - kHeaderBytes));
            rest.remove_prefix(length);
        }
        m_incoming.erase(0, m_incoming.size() - rest.size());
    }

    tcp::socket m_socket;
    std::string m_incoming;
    std::string m_outgoing;
    bool m_closed = false;
};

struct Listener::Sockets {
    // Comes first so that it is destroyed last, since the acceptor and the sockets depend on it.
    asio::io_context context;
    tcp::acceptor acceptor{context, tcp::v4()};
    // A list keeps the references given to the owner valid while other connections come and go.
    std::list<Socket> connections;
};

Listener::Listener(Owner& owner, int wishedPort) : m_owner(owner), m_sockets(std::make_unique<Sockets>()) {
    const auto onLoopback = [](int port) { return tcp::endpoint(asio::ip::address_v4::loopback(), port); };
    tcp::acceptor& acceptor = m_sockets->acceptor;
    // Has to be set before `bind` to have any effect on it.
    acceptor.set_option(tcp::acceptor::reuse_address(wishedPort != 0));
    asio::error_code inUse;
    acceptor.bind(onLoopback(wishedPort), inUse);
    if (inUse) acceptor.bind(onLoopback(0));
    acceptor.listen();
    acceptor.non_blocking(true);
}

Listener::~Listener() = default;

int Listener::Port() const {
    return m_sockets->acceptor.local_endpoint().port();
}

void Listener::Receive() {
    Accept();
    for (Socket& socket : m_sockets->connections) socket.Receive(m_owner);
}

void Listener::Flush() {
    for (Socket& socket : m_sockets->connections) socket.Flush();
    DropClosed();
}

void Listener::Accept() {
    while (true) {
        asio::error_code noneWaiting;
        tcp::socket accepted = m_sockets->acceptor.accept(noneWaiting);
        if (noneWaiting) return;
        m_owner.OnAccepted(m_sockets->connections.emplace_back(std::move(accepted)));
    }
}

void Listener::DropClosed() {
    std::list<Socket>& connections = m_sockets->connections;
    for (auto socket = connections.begin(); socket != connections.end();) {
        if (socket->IsClosed()) {
            m_owner.OnClosed(*socket);
            socket = connections.erase(socket);
        } else {
            ++socket;
        }
    }
}

}  // namespace server
