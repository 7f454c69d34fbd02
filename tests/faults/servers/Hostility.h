#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/drive/GameRun.h"
#include "tests/faults/servers/Mutations.h"
#include "tests/faults/servers/Relay.h"
#include "tests/support/Surroundings.h"

namespace faults {

/// How much of the hostility a run shows: the short form gives every handled id a few bodies, and every kind of
/// trouble to some of them; the long one every body that `HostileBodies` makes, field by field too. The environment's
/// TANK_HOSTILE_SERVERS=all asks for the long one.
struct Form {
    bool everything = false;
    /// The empty body and troubled ones; the real body that the server sent, if any, comes after them.
    int bodiesPerId = 2;

    static Form FromEnvironment();
};

/// The real game with its practice server behind a relay, which slips hostile messages of every id that the game
/// handles into the connections that are open. The game keeps its files in a data folder of the run's own, with a
/// home, a temporary folder and a working folder beside it that must stay empty.
class Hostility {
public:
    explicit Hostility(server::Preset preset, int battleSeconds);

    drive::Driver& Player() { return m_run->Player(); }
    drive::GameRun& Run() { return *m_run; }

    /// Before the login server's gate assignment, every handled id with its bodies.
    void AssaultTheLogin();
    /// On every connection that is open, every handled id with its bodies, then lets the servers behave again.
    void Assault();
    /// From whatever screen the game shows into the lobby, as a player would, within a generous limit.
    void Leave();

    /// Ids that were sent, and bodies in all.
    int Ids() const { return static_cast<int>(m_idsSent.size()); }
    int Bodies() const { return m_bodies; }
    /// How many kinds of trouble went out in some body.
    int Troubles() const { return static_cast<int>(m_troublesSent.size()); }
    /// What the game wrote outside its data folder so far.
    std::vector<std::string> WrittenOutside() const { return m_surroundings.WrittenOutside(); }

private:
    /// The bodies of one id, and the kinds of trouble among them.
    struct Salvo {
        std::vector<Message> messages;
        std::vector<int> troubles;
    };

    Salvo Hostile(short id);
    std::optional<HostileBody> NextTroubled(const google::protobuf::Message& original, std::vector<int>& troubles);
    void Sent(const Salvo& salvo);

    /// First, for it sets the home and the folders that the game and its server read as they start.
    test::Surroundings m_surroundings;
    Form m_form;
    Relay m_relay;
    std::unique_ptr<drive::GameRun> m_run;
    std::vector<short> m_idsSent;
    int m_bodies = 0;
    std::set<int> m_troublesSent;
    /// Where the short form's turn through the kinds of trouble goes on.
    int m_nextTrouble = 0;
};

}  // namespace faults
