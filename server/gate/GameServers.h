#pragma once

#include <memory>

#include "server/Options.h"
#include "server/battle/Battle.h"

namespace server {

class Accounts;

/// The three servers that the game speaks to over TCP: the login server, which only names the gate; the gate, for
/// teams and friends; and the battle server. They listen on the three ports after the update server's where those are
/// free, so that a running game finds them again after a restart.
class GameServers {
public:
    GameServers(Accounts& accounts, BattleFactory makeBattle, const Options& options);
    ~GameServers();

    /// The one that the game is told of.
    int LoginPort() const;
    /// Where the three listen.
    GamePorts Listening() const;
    /// Answers what has arrived, and brings teams and battles up to the wall clock. Never blocks.
    void Pump();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace server
