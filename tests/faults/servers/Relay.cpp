/*
 * Carries bytes between the game and three servers, one connection pair at a time, with Pump
 * driving all the steps. Pump first accepts on each link and dials the matching server, then lets
 * Carry move data through the pair's string buffers. Game bytes go through uncut, while server
 * bytes wait in a buffer until CutFrames can move them on as whole frames. Injected messages join
 * the same outgoing buffer. Aim has to come before the first Pump that finds a connection waiting,
 * since Accept dials the ports it set.
 */
#include "tests/faults/servers/Relay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <stdexcept>
#include <utility>

#include "tests/faults/Loopback.h"

namespace faults {
namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kReadSize = 65536;

// Needs at least four bytes. 10 01 00 00 in hex gives 16 + 256 = 272. The cast to unsigned char
// keeps a byte of 0x80 or more from turning negative.
std::uint32_t ReadLength(const std::string& bytes) {
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (i * CHAR_BIT);
    return length;
}

// Needs at least six bytes. A high byte of 0x80 or more makes the id negative: FF FF is -1.
short ReadId(const std::string& bytes) {
    const auto low = static_cast<unsigned char>(bytes[4]);
    const auto high = static_cast<unsigned char>(bytes[5]);
    return static_cast<short>(low | (high << CHAR_BIT));
}

/// Reads what has arrived onto the end of `into`; false once the other side has gone.
bool ReadInto(int socket, std::string& into) {
    char buffer[kReadSize];
    while (true) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got > 0) {
            into.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        // Zero means an orderly close. Bytes read before it stay in the buffer although the result
        // is false.
        return got < 0 && loopback::WouldBlock();
    }
}

/// Writes what it can of `from` and drops that; false once the other side has gone.
bool WriteFrom(int socket, std::string& from) {
    while (!from.empty()) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
        // process.
        const ssize_t sent = send(socket, from.data(), from.size(), MSG_NOSIGNAL);
        // When the socket is full, the unsent rest stays in the buffer for a later call.
        if (sent < 0) return loopback::WouldBlock();
        from.erase(0, static_cast<std::size_t>(sent));
    }
    return true;
}

}  // namespace

std::string Frame(const Message& message) {
    // The length counts the header too: a body of 10 bytes gives 16.
    const auto length = static_cast<std::uint32_t>(kHeaderSize + message.body.size());
    const auto id = static_cast<std::uint16_t>(message.id);
    std::string frame;
    for (int i = 0; i < 4; ++i) frame += static_cast<char>(length >> (i * CHAR_BIT));
    frame += static_cast<char>(id & 0xFF);
    frame += static_cast<char>(id >> CHAR_BIT);
    return frame + message.body;
}

struct Relay::Pair {
    Link link;
    int game = -1;
    int server = -1;
    std::string toServer;
    /// What the server sent, up to the end of its last whole frame.
    std::string fromServer;
    // CutFrames and the injections append whole frames, but a partial send may leave the tail of
    // one at the front, so new messages go only at the end.
    std::string toGame;
};

Relay::Relay() {
    for (int link = 0; link < kLinks; ++link) {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback::Address(0);
        socklen_t size = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(listener, SOMAXCONN) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size)) {
            if (listener >= 0) close(listener);
            throw std::runtime_error("the relay cannot listen");
        }
        loopback::Prepare(listener);
        m_listeners[link] = listener;
        // Port 0 let the system choose; getsockname has written the chosen port back into the
        // address.
        m_ports[link] = ntohs(address.sin_port);
    }
}

Relay::~Relay() {
    for (const Pair& pair : m_pairs) {
        close(pair.game);
        close(pair.server);
    }
    for (const int listener : m_listeners) close(listener);
}

server::GamePorts Relay::Ports() const {
    return {.login = m_ports[kLogin], .gate = m_ports[kGate], .battle = m_ports[kBattle]};
}

void Relay::Aim(const server::GamePorts& servers) {
    // The order must match the Link enum, which indexes this array. Pairs already connected keep
    // their server.
    m_targets = {servers.login, servers.gate, servers.battle};
}

void Relay::Pump() {
    for (int link = 0; link < kLinks; ++link) Accept(static_cast<Link>(link));
    for (auto pair = m_pairs.begin(); pair != m_pairs.end();) {
        if (Carry(*pair)) {
            ++pair;
            continue;
        }
        close(pair->game);
        close(pair->server);
        pair = m_pairs.erase(pair);
    }
}

void Relay::Inject(Link link, const std::vector<Message>& messages) {
    for (Pair& pair : m_pairs) {
        if (pair.link != link) continue;
        for (const Message& message : messages) pair.toGame += Frame(message);
        // A failure is ignored here, as the next Pump meets it in Carry and drops the pair.
        WriteFrom(pair.game, pair.toGame);
    }
}

void Relay::InjectOnConnect(Link link, std::vector<Message> messages) {
    m_onConnect[link] = std::move(messages);
}

bool Relay::IsOpen(Link link) const {
    for (const Pair& pair : m_pairs) {
        if (pair.link == link) return true;
    }
    return false;
}

// The body belongs to the relay, and a later frame with the same id, from whichever link,
// overwrites it during Pump.
const std::string* Relay::Heard(short id) const {
    const auto found = m_heard.find(id);
    return found == m_heard.end() ? nullptr : &found->second;
}

void Relay::Accept(Link link) {
    while (true) {
        const int game = accept(m_listeners[link], nullptr, nullptr);
        if (game < 0) return;
        const int server = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopback::Address(m_targets[link]);
        // A connect on loopback is answered at once, so it may block.
        if (server < 0 || connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            if (server >= 0) close(server);
            close(game);
            continue;
        }
        loopback::Prepare(game);
        loopback::Prepare(server);
        Pair& pair = m_pairs.emplace_back(
            Pair{.link = link, .game = game, .server = server, .toServer = {}, .fromServer = {}, .toGame = {}});
        // The exchange empties the list, so one connection gets the messages; a failed dial above
        // leaves them waiting.
        for (const Message& message : std::exchange(m_onConnect[link], {})) pair.toGame += Frame(message);
    }
}

bool Relay::Carry(Pair& pair) {
    if (!ReadInto(pair.game, pair.toServer) || !WriteFrom(pair.server, pair.toServer)) return false;
    // What a server says as it closes, such as that the battle is over, still reaches the game.
    const bool serverStays = ReadInto(pair.server, pair.fromServer);
    CutFrames(pair);
    // The write stands first so that the last frames are still sent when the server has gone.
    return WriteFrom(pair.game, pair.toGame) && serverStays;
}

void Relay::CutFrames(Pair& pair) {
    std::string& bytes = pair.fromServer;
    while (bytes.size() >= kHeaderSize) {
        const std::uint32_t length = ReadLength(bytes);
        // What is no frame goes on as it is; the game is to judge it.
        if (length < kHeaderSize) return pair.toGame.append(std::exchange(bytes, {})), void();
        // With 20 bytes held and a length of 16, one frame moves on and the remaining 4 wait for
        // more.
        if (bytes.size() < length) return;
        m_heard[ReadId(bytes)] = bytes.substr(kHeaderSize, length - kHeaderSize);
        pair.toGame.append(bytes, 0, length);
        bytes.erase(0, length);
    }
}

}  // namespace faults
