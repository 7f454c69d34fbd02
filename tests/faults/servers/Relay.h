#pragma once

#include <array>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "server/Options.h"

namespace faults {

/// One message as it goes over a game connection: its id and its body, without the frame's header.
struct Message {
    short id = 0;
    std::string body;
};

/// Frames one message as the game servers do: the whole length and the id, both little-endian, then the body.
std::string Frame(const Message& message);

/// A relay on loopback in front of the login server, the gate and the battle server. It passes on what the game and
/// the servers say unchanged, and cuts what the servers send into frames, so that it can slip messages of its own in
/// between two of theirs and remember the last body of every id that it saw. It never blocks, and does nothing between
/// calls of `Pump`.
class Relay {
public:
    enum Link { kLogin, kGate, kBattle, kLinks };

    Relay();
    ~Relay();
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    /// Where the game is to connect.
    server::GamePorts Ports() const;
    /// Where the servers listen.
    void Aim(const server::GamePorts& servers);

    /// Takes new connections and passes on what has arrived.
    void Pump();

    /// Sends the messages to the game on every open connection of the link, after the server's frames that have
    /// arrived so far.
    void Inject(Link link, const std::vector<Message>& messages);
    /// Sends them first on the next new connection of the link, before anything of the server's.
    void InjectOnConnect(Link link, std::vector<Message> messages);

    bool IsOpen(Link link) const;
    /// The last body that a server sent with the id, or nothing when it sent none yet.
    const std::string* Heard(short id) const;

private:
    struct Pair;

    void Accept(Link link);
    bool Carry(Pair& pair);
    void CutFrames(Pair& pair);

    std::array<int, kLinks> m_listeners{-1, -1, -1};
    std::array<int, kLinks> m_ports{};
    std::array<int, kLinks> m_targets{};
    std::array<std::vector<Message>, kLinks> m_onConnect;
    std::list<Pair> m_pairs;
    std::map<short, std::string> m_heard;
};

}  // namespace faults
