/*
 * Relays bytes between accepted clients and a server per link, holding them back by a random,
 * weather-dependent time. Each `Pump` accepts waiting clients, then runs `Carry` on every pair,
 * which reads what has come, has `Schedule` cut it into dated pieces, and sends those that are
 * due. A pair owns its two sockets, so removing it from the list is what ends a connection. `Aim`
 * has to come before the first `Pump` that is to let clients through, since a link with target 0
 * turns them away.
 */
#include "tests/faults/network/Proxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <stdexcept>
#include <string>

#include "engine/base/Clock.h"
#include "tests/faults/Loopback.h"

namespace faults {
namespace {

constexpr std::size_t kReadSize = 65536;

}  // namespace

struct Proxy::Direction {
    struct Piece {
        long long dueUs;
        std::string bytes;
    };

    int from;
    int to;
    std::deque<Piece> pieces = {};
    long long lastDueUs = 0;
    /// The sender has closed its end: once all has gone on, the pair ends.
    bool ended = false;
};

struct Proxy::Pair {
    Pair(Link link, int client, int server) : link(link), up{client, server}, down{server, client} {}
    // Neither copied nor moved, as a second owner would close the same descriptors twice; the list
    // builds each pair in place.
    Pair(const Pair&) = delete;
    ~Pair() {
        // Both directions name the same two descriptors, so closing those of `up` is enough.
        close(up.from);
        close(up.to);
    }

    Link link;
    Direction up;
    Direction down;
};

Proxy::Proxy(Weather weather, unsigned seed) : m_weather(weather), m_random(seed) {
    // Port 0 lets the system choose a free port, which `Listen` then stores.
    for (int link = 0; link < kLinks; ++link) Listen(static_cast<Link>(link), 0);
}

Proxy::~Proxy() {
    Refuse();
}

server::GamePorts Proxy::Ports() const {
    return {.login = m_ports[kLogin], .gate = m_ports[kGate], .battle = m_ports[kBattle]};
}

void Proxy::Aim(const server::GamePorts& servers) {
    // The order must be that of `Link`, which indexes the array. Pairs already connected keep
    // their server.
    m_targets = {servers.login, servers.gate, servers.battle};
}

void Proxy::Pump() {
    for (int link = 0; link < kLinks; ++link) Accept(static_cast<Link>(link));
    m_pairs.remove_if([this](Pair& pair) { return !Carry(pair); });
}

void Proxy::Cut(Link link) {
    m_pairs.remove_if([link](const Pair& pair) { return pair.link == link; });
}

void Proxy::Refuse() {
    // `m_ports` is left as it is, so that `Admit` can bind the same ports and `Ports` stays true
    // meanwhile.
    m_pairs.clear();
    for (int& listener : m_listeners) {
        if (listener >= 0) close(listener);
        listener = -1;
    }
}

void Proxy::Admit() {
    for (int link = 0; link < kLinks; ++link) {
        if (m_listeners[link] < 0) Listen(static_cast<Link>(link), m_ports[link]);
    }
}

int Proxy::Connections(Link link) const {
    return static_cast<int>(std::ranges::count(m_pairs, link, &Pair::link));
}

void Proxy::Listen(Link link, int port) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    // Lets `Admit` bind a port again while connections cut earlier still linger on it in the
    // system.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = loopback::Address(port);
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(listener);
        throw std::runtime_error("the relay cannot listen on port " + std::to_string(port));
    }
    loopback::Prepare(listener);
    m_listeners[link] = listener;
    m_ports[link] = ntohs(address.sin_port);
}

/// A connection that its server refuses is ended at once, as the game cannot tell a relay from a server.
void Proxy::Accept(Link link) {
    if (m_listeners[link] < 0) return;
    while (true) {
        const int client = accept(m_listeners[link], nullptr, nullptr);
        if (client < 0) return;
        const int server = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopback::Address(m_targets[link]);
        // Connecting comes before `Prepare`, while the socket still blocks, so the result is final
        // rather than "in progress".
        if (m_targets[link] == 0 || connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(server);
            close(client);
            continue;
        }
        loopback::Prepare(client);
        loopback::Prepare(server);
        m_pairs.emplace_back(link, client, server);
        ++m_accepted[link];
    }
}

bool Proxy::Carry(Pair& pair) {
    const long long now = engine::wallClockMicros();
    for (Direction* direction : {&pair.up, &pair.down}) {
        char buffer[kReadSize];
        while (!direction->ended) {
            const ssize_t read = recv(direction->from, buffer, sizeof buffer, MSG_DONTWAIT);
            if (read > 0) {
                Schedule(*direction, buffer, static_cast<std::size_t>(read));
            } else if (read == 0) {
                direction->ended = true;
            } else if (loopback::WouldBlock()) {
                break;
            } else {
                return false;
            }
        }
        // Due times never fall along the queue, so the front piece alone tells whether anything
        // can go.
        while (!direction->pieces.empty() && direction->pieces.front().dueUs <= now) {
            std::string& bytes = direction->pieces.front().bytes;
            const ssize_t sent = send(direction->to, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent < 0) {
                if (loopback::WouldBlock()) break;
                return false;
            }
            // After a partial send the rest stays in front: of 48 bytes with 20 taken, 28 go next,
            // still in order.
            bytes.erase(0, static_cast<std::size_t>(sent));
            if (bytes.empty()) direction->pieces.pop_front();
        }
        if (direction->ended && direction->pieces.empty()) return false;
    }
    return true;
}

void Proxy::Schedule(Direction& direction, const char* bytes, std::size_t size) {
    const long long jitter =
        std::uniform_int_distribution<long long>(0, std::chrono::microseconds(m_weather.jitter).count())(m_random);
    long long due = engine::wallClockMicros() + std::chrono::microseconds(m_weather.delay).count() + jitter;
    std::uniform_int_distribution<std::size_t> pieceSize(1, static_cast<std::size_t>(m_weather.largestPiece));
    for (std::size_t offset = 0; offset < size;) {
        const std::size_t length = std::min(pieceSize(m_random), size - offset);
        // Keeps order even when a later read draws less jitter. With a gap of 400 µs and an idle
        // queue, pieces cut from one read fall due at t, t + 400 and t + 800; a following read
        // starts no earlier than t + 1200.
        due = std::max(due, direction.lastDueUs + m_weather.pieceGap.count());
        direction.pieces.push_back({due, std::string(bytes + offset, length)});
        direction.lastDueUs = due;
        offset += length;
    }
}

}  // namespace faults
