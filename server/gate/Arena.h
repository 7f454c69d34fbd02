#pragma once

#include <list>
#include <random>

#include "server/Options.h"
#include "server/battle/Battle.h"
#include "server/gate/Sessions.h"

class oCFPID_CHAT_REQ;

namespace server {

/// The battle server: it runs the battles, and puts each game that logs in through to its own.
class Arena {
public:
    Arena(const Accounts& accounts, BattleFactory makeBattle, const Options& options, int wishedPort);

    Listener& GetListener() { return m_sessions.GetListener(); }
    /// The port that the game is told to connect to.
    int AnnouncedPort() { return m_announcedPort != 0 ? m_announcedPort : GetListener().Port(); }

    /// Gives the match its id, seed and times, and begins it. Nothing when the resources do not allow that battle.
    std::optional<std::int64_t> Begin(Match match);
    /// The id of the battle that the account has a place in, whether it is connected or not.
    std::optional<std::int64_t> BattleOf(AccountId account) const;
    /// Closes the connection that a game has kept from a battle it is done with.
    void Dismiss(AccountId account) { m_sessions.Disconnect(account); }

    void AdvanceTo(std::int64_t nowMs);

private:
    struct Running {
        std::int64_t id = 0;
        std::vector<AccountId> players = {};
        std::unique_ptr<Battle> battle = {};
    };

    const Running* Find(AccountId account) const;
    void Join(AccountId account);
    void Leave(AccountId account);
    void Forward(AccountId account, int id, std::string_view body);
    void OnChat(AccountId sender, const oCFPID_CHAT_REQ& request);
    void Abandon(const Running& running);

    const Accounts& m_accounts;
    const BattleFactory m_makeBattle;
    const std::optional<int> m_battleSeconds;
    const int m_announcedPort;
    std::minstd_rand m_seeds;
    std::int64_t m_lastId;
    /// Before the battles, which write to its connections for as long as they live.
    Sessions m_sessions;
    std::list<Running> m_battles;
    /// The battle that each connected player has joined.
    std::map<AccountId, const Running*> m_joined;
};

}  // namespace server
