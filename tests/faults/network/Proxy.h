#pragma once

#include <array>
#include <chrono>
#include <list>
#include <random>

#include "server/Options.h"

namespace faults {

/// How the network between the game and its servers behaves.
struct Weather {
    /// Each way, before the first byte of what was sent arrives.
    std::chrono::milliseconds delay{150};
    /// Added to the delay, from nothing to this much; bytes never overtake each other.
    std::chrono::milliseconds jitter{40};
    /// Bytes go on in pieces of one to this many, each a little after the one before.
    int largestPiece = 48;
    std::chrono::microseconds pieceGap{400};
};

/// A relay on loopback in front of the login server, the gate and the battle server, which delays and dribbles what
/// passes it, and cuts or refuses connections when told to. Time is the engine's wall clock, so under a stepped clock
/// nothing sleeps. It never blocks, and does nothing between calls of `Pump`.
class Proxy {
public:
    enum Link { kLogin, kGate, kBattle, kLinks };

    Proxy(Weather weather, unsigned seed);
    ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    /// Where the game is to connect.
    server::GamePorts Ports() const;
    /// Where the servers listen. New connections go there.
    void Aim(const server::GamePorts& servers);

    /// Takes new connections and passes on what is due.
    void Pump();

    /// Ends every connection of the link at both ends at once; what was under way is lost.
    void Cut(Link link);
    /// Cuts everything and stops listening, as a server that has gone.
    void Refuse();
    /// Listens again on the same ports.
    void Admit();

    int Connections(Link link) const;
    /// How many connections of the link have reached their server since the relay began.
    int Accepted(Link link) const { return m_accepted[link]; }

private:
    struct Direction;
    struct Pair;

    void Listen(Link link, int port);
    void Accept(Link link);
    bool Carry(Pair& pair);
    void Schedule(Direction& direction, const char* bytes, std::size_t size);

    Weather m_weather;
    std::minstd_rand m_random;
    std::array<int, kLinks> m_listeners{-1, -1, -1};
    std::array<int, kLinks> m_ports{};
    std::array<int, kLinks> m_targets{};
    std::array<int, kLinks> m_accepted{};
    std::list<Pair> m_pairs;
};

}  // namespace faults
