/*
 * Gives a test a loopback connection whose incoming side is polled. Write sends and then pumps the
 * server; Has, TakeBody and IsClosedByServer first go through Read, which pumps, drains the socket
 * into m_bytes and cuts whole frames from it into m_received. Messages stay there until taken by
 * id.
 */
#include "tests/server/gate/Wire.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace test {
namespace {

constexpr size_t kHeaderBytes = 6;

}  // namespace

Wire::Wire(int port, std::function<void()> pump) : m_socket(socket(AF_INET, SOCK_STREAM, 0)), m_pump(std::move(pump)) {
    const int on = 1;
    // Without this, small writes could be held back in the kernel and miss the pump that follows
    // them.
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "port " << port;
}

Wire::~Wire() {
    close(m_socket);
}

std::string Wire::Frame(int id, const std::string& body) {
    // The length counts the header too and goes out low byte first: id 12345 with "unknown" gives
    // 13 0 0 0 57 48 before the body.
    const size_t length = kHeaderBytes + body.size();
    const auto byte = [](size_t value, int place) { return static_cast<char>(value >> (8 * place)); };
    return std::string{byte(length, 0), byte(length, 1), byte(length, 2), byte(length, 3), byte(id, 0), byte(id, 1)} +
           body;
}

void Wire::Write(const std::string& bytes) {
    EXPECT_EQ(send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    m_pump();
}

bool Wire::Has(int id) {
    Read();
    return std::ranges::count(m_received, id, &Received::id) > 0;
}

bool Wire::IsClosedByServer() {
    Read();
    return m_closed;
}

void Wire::Read() {
    m_pump();
    char bytes[1 << 16];
    ssize_t count = 0;
    while ((count = recv(m_socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) m_bytes.append(bytes, count);
    // A count of 0 is the server's orderly close and EAGAIN merely means nothing more for now; any
    // other error counts as closed, and closed stays closed.
    m_closed = m_closed || count == 0 || errno != EAGAIN;

    const auto at = [this](size_t place) { return static_cast<unsigned char>(m_bytes[place]); };
    while (m_bytes.size() >= kHeaderBytes) {
        const size_t length = at(0) | at(1) << 8 | at(2) << 16 | at(3) << 24;
        // An incomplete frame waits in m_bytes for a later Read.
        if (length > m_bytes.size()) break;
        m_received.push_back({at(4) | at(5) << 8, m_bytes.substr(kHeaderBytes, length - kHeaderBytes)});
        m_bytes.erase(0, length);
    }
}

std::optional<std::string> Wire::TakeBody(int id) {
    Read();
    const auto found = std::ranges::find(m_received, id, &Received::id);
    if (found == m_received.end()) return std::nullopt;
    std::string body = std::move(found->body);
    m_received.erase(found);
    return body;
}

}  // namespace test
