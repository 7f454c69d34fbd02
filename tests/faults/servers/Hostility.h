#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/drive/GameRun.h"
#include "tests/faults/servers/Relay.h"

namespace faults {

/// How much of the hostility a run shows: the short form gives every handled id a few bodies, the long one every body
/// that `HostileBodies` makes, field by field too. The environment's TANK_HOSTILE_SERVERS=all asks for the long one.
struct Form {
    bool everything = false;
    int bodiesPerId = 3;

    static Form FromEnvironment();
};

/// The real game with its practice server behind a relay, which slips hostile messages of every id that the game
/// handles into the connections that are open.
class Hostility {
public:
    explicit Hostility(server::Preset preset, int battleSeconds);

    drive::Driver& Player() { return m_run->Player(); }
    drive::GameRun& Run() { return *m_run; }

    /// Before the login server's gate assignment, every handled id with its bodies.
    void AssaultTheLogin();
    /// On every connection that is open, every handled id with its bodies, then lets the servers behave again.
    void Assault(std::string_view scene);
    /// From whatever screen the game shows into the lobby, as a player would, within a generous limit.
    void Leave();

    /// Ids that were sent, and bodies in all.
    int Ids() const { return static_cast<int>(m_idsSent.size()); }
    int Bodies() const { return m_bodies; }

private:
    std::vector<Message> Hostile(std::string_view scene, short id, int round) const;

    Form m_form;
    Relay m_relay;
    std::unique_ptr<drive::GameRun> m_run;
    std::vector<short> m_idsSent;
    int m_bodies = 0;
    int m_round = 0;
};

}  // namespace faults
