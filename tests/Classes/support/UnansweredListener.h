#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

/// A loopback port whose queue of connections is full, so that a connect to it is never answered.
class UnansweredListener {
public:
    UnansweredListener() {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(m_listener, 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        // A queue of no length still takes one connection.
        m_queued = connect(m_filler, reinterpret_cast<sockaddr*>(&address), size) == 0;
    }
    ~UnansweredListener() {
        close(m_filler);
        close(m_listener);
    }
    UnansweredListener(const UnansweredListener&) = delete;
    UnansweredListener& operator=(const UnansweredListener&) = delete;

    static constexpr const char* kHost = "127.0.0.1";
    int Port() const { return m_port; }
    /// False when the queue could not be filled, and a connect might be answered.
    bool IsFull() const { return m_queued; }

private:
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_filler = socket(AF_INET, SOCK_STREAM, 0);
    int m_port = 0;
    bool m_queued = false;
};

}  // namespace test
