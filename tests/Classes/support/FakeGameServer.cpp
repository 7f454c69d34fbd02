/*
 * Plays the server's end of a connection on non-blocking sockets, in the same thread as the game.
 * Each wait is therefore a `RunUntil` whose condition retries a socket call between frames.
 * Incoming bytes gather in `m_received` through `Receive`, and `TakeBody` cuts single messages out
 * of them.
 */
#include "tests/Classes/support/FakeGameServer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "tests/Classes/support/GameTest.h"

namespace test {
namespace {

// Four bytes of length, which counts the header as well, and two of message id, all with the
// lowest byte first.
constexpr std::size_t kHeaderSize = 6;

void CloseSocket(int& socket) {
    // Leaves -1 behind, so closing twice does nothing.
    if (socket >= 0) close(std::exchange(socket, -1));
}

}  // namespace

FakeGameServer::FakeGameServer(CoreTest& game)
    : m_game(game), m_listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // The port stays zero, which lets the system choose a free one; `getsockname` then tells
    // which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(m_listener, generic, size) == 0 && listen(m_listener, SOMAXCONN) == 0 &&
                getsockname(m_listener, generic, &size) == 0);
    m_port = ntohs(address.sin_port);
}

FakeGameServer::~FakeGameServer() {
    Disconnect();
    StopListening();
}

ISession* FakeGameServer::Open(eSessionType type) {
    // Remembered because a session of this type may exist already, and finding that one again
    // would end the wait too early.
    const ISession* earlier = g_connection->QuerySession(type);
    EXPECT_TRUE(g_connection->Connect(kHost, m_port, type));
    Accept();
    EXPECT_TRUE(m_game.RunUntil([&] {
        const ISession* session = g_connection->QuerySession(type);
        return session && session != earlier;
    }));
    return g_connection->QuerySession(type);
}

void FakeGameServer::Accept() {
    int accepted = -1;
    ASSERT_TRUE(m_game.RunUntil([&] {
        // `RunUntil` may evaluate its condition again after it has held, so a socket once accepted
        // must not be overwritten by another try.
        if (accepted < 0) accepted = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK);
        return accepted >= 0;
    })) << "the game does not connect";

    // What the earlier connection had sent and nobody took is dropped along with it.
    Disconnect();
    m_client = accepted;
    m_closedByGame = false;
    m_received.clear();
    const int on = 1;
    // Small messages go out at once instead of waiting for earlier ones to be acknowledged.
    setsockopt(m_client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    m_game.Frame();
}

void FakeGameServer::Disconnect() {
    CloseSocket(m_client);
}

void FakeGameServer::StopListening() {
    CloseSocket(m_listener);
}

bool FakeGameServer::ClosedByGame() {
    Receive();
    return m_closedByGame;
}

void FakeGameServer::Send(short id, const google::protobuf::Message& message) {
    SendBytes(Frame(id, message.SerializeAsString()));
}

void FakeGameServer::SendBytes(std::string_view bytes) {
    ASSERT_GE(m_client, 0) << "the game is not connected";
    EXPECT_TRUE(m_game.RunUntil([&] {
        const ssize_t sent = send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Only a full buffer is worth waiting for, as the next frame lets the game read. Any other
        // error, such as a connection the game has closed, ends the wait without failing the test.
        if (sent < 0) return errno != EAGAIN;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
        return bytes.empty();
    })) << "the game does not read";
    m_game.Frame();
}

// A body of 300 bytes with id 258 gives length 306, so the header is 32 01 00 00 02 01 in
// hexadecimal.
std::string FakeGameServer::Frame(short id, std::string_view body) {
    const std::size_t length = kHeaderSize + body.size();
    std::string frame{static_cast<char>(length),       static_cast<char>(length >> 8), static_cast<char>(length >> 16),
                      static_cast<char>(length >> 24), static_cast<char>(id),          static_cast<char>(id >> 8)};
    return frame.append(body);
}

std::string FakeGameServer::TakeBytes() {
    Receive();
    return std::exchange(m_received, {});
}

void FakeGameServer::Receive() {
    while (m_client >= 0) {
        char buffer[4096];
        const ssize_t count = recv(m_client, buffer, sizeof buffer, 0);
        // Bytes that came before the end stay in `m_received` and can still be taken.
        if (count == 0 || (count < 0 && errno == ECONNRESET)) m_closedByGame = true;
        if (count <= 0) return;
        m_received.append(buffer, static_cast<std::size_t>(count));
    }
}

std::optional<std::string> FakeGameServer::TakeBody(short id) {
    Receive();
    for (std::size_t start = 0; start + kHeaderSize <= m_received.size();) {
        const auto byte = [&](std::size_t i) -> std::size_t {
            // Without the cast, bytes from 0x80 up could turn negative and spoil the length.
            return static_cast<unsigned char>(m_received[start + i]);
        };
        const std::size_t length = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
        // An incomplete message waits for more bytes. A length below the header's ends the scan
        // too; zero would otherwise repeat it forever.
        if (length < kHeaderSize || start + length > m_received.size()) break;
        if (static_cast<short>(byte(4) | byte(5) << 8) == id) {
            std::string body = m_received.substr(start + kHeaderSize, length - kHeaderSize);
            m_received.erase(start, length);
            return body;
        }
        start += length;
    }
    return std::nullopt;
}

std::string FakeGameServer::AwaitBody(short id) {
    std::optional<std::string> body;
    EXPECT_TRUE(m_game.RunUntil([&] {
        if (!body) body = TakeBody(id);
        return body.has_value();
    })) << "the game does not send message "
        << id;
    // After a timeout the failure is noted and the caller carries on with an empty body.
    return body.value_or("");
}

}  // namespace test
