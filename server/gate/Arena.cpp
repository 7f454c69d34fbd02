/*
 * Runs the battles side by side and links each logged-in account to one of them. `Begin` adds a
 * battle, `Join` finds it at login and notes it in `m_joined`, and messages, chat and logouts then
 * go by that note. `AdvanceTo` drives the battles and drops those that are over or have failed.
 * The notes are plain pointers into `m_battles`, so they must go when their battle goes.
 */
#include "server/gate/Arena.h"

#include <algorithm>

#include "Proto/Game.pb.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "server/accounts/Accounts.h"
#include "server/gate/Chat.h"

namespace server {
namespace {

/// Clear of the ids of accounts and of everything in a battle.
constexpr std::int64_t kBattleIdBase = std::int64_t{1} << 40;

void LogFault(const std::string& what, const std::exception& fault) {
    engine::log(engine::LogLevel::Error, "server", what + ": " + fault.what());
}

}  // namespace

// A seed from the options makes the row of match seeds repeatable; without one it differs from run
// to run.
Arena::Arena(const Accounts& accounts, BattleFactory makeBattle, const Options& options, int wishedPort)
    : m_accounts(accounts),
      m_makeBattle(std::move(makeBattle)),
      m_battleSeconds(options.battleSeconds),
      m_announcedPort(options.announced.battle),
      m_seeds(options.seed ? *options.seed : std::random_device()()),
      m_lastId(kBattleIdBase),
      m_sessions(accounts, wishedPort) {
    m_sessions.SetHooks({.loggedIn = std::bind_front(&Arena::Join, this),
                         .loggedOut = std::bind_front(&Arena::Leave, this),
                         .unrouted = std::bind_front(&Arena::Forward, this)});
    m_sessions.Route(CFPID_CHAT_REQ, this, &Arena::OnChat);
}

std::optional<std::int64_t> Arena::Begin(Match match) {
    match.id = ++m_lastId;
    match.seed = m_seeds();
    match.seconds = m_battleSeconds;
    match.startMs = engine::wallClockMs();
    Running running{.id = match.id};
    for (const Match::Member& member : match.members) {
        // Bots get no entry, so `Find` cannot lead one of them to a battle.
        if (!member.bot) running.players.push_back(member.account);
    }
    try {
        // The battle joins the list only after this succeeds, so a failure leaves nothing behind
        // but a used id.
        running.battle = m_makeBattle(match);
    } catch (const std::exception& fault) {
        LogFault("cannot begin a battle", fault);
        return std::nullopt;
    }
    m_battles.push_back(std::move(running));
    return match.id;
}

std::optional<std::int64_t> Arena::BattleOf(AccountId account) const {
    const Running* running = Find(account);
    return running ? std::optional(running->id) : std::nullopt;
}

/// The connections of a battle that is over stay open: a game that lost its own before it has shown the results would
/// connect again and be sent to the lobby.
void Arena::AdvanceTo(std::int64_t nowMs) {
    m_battles.remove_if([this, nowMs](const Running& running) {
        try {
            running.battle->AdvanceTo(nowMs);
            if (!running.battle->IsOver()) return false;
        } catch (const std::exception& fault) {
            // A fault ends this battle alone; the others go on.
            LogFault("a battle has failed", fault);
            // Has to come before the notes are erased, because they tell who is connected to this
            // battle.
            Abandon(running);
        }
        // The battle is destroyed once this returns true, and a note left behind would make
        // `Forward` call into freed memory.
        std::erase_if(m_joined, [&running](const auto& joined) { return joined.second == &running; });
        return true;
    });
}

// A battle that the account is done with is passed over even while others still play it, so the
// account can take a place in a new one.
const Arena::Running* Arena::Find(AccountId account) const {
    const auto found = std::ranges::find_if(m_battles, [account](const Running& running) {
        return std::ranges::count(running.players, account) && !running.battle->IsOver() &&
               !running.battle->IsDone(account);
    });
    return found == m_battles.end() ? nullptr : &*found;
}

void Arena::Join(AccountId account) {
    if (const Running* running = Find(account)) {
        m_joined[account] = running;
        running->battle->Join(account, m_sessions.SinkOf(account));
    } else {
        // Sent before the connection closes, so that the game can learn the reason.
        m_sessions.Send(account, SERVER_GAME_ALREADY_OVER, oSERVER_GAME_ALREADY_OVER());
        m_sessions.Disconnect(account);
    }
}

// Only the note goes. The battle keeps the place, and `Join` finds it again at the next login. An
// account without a note is ignored.
void Arena::Leave(AccountId account) {
    if (const auto joined = m_joined.extract(account)) joined.mapped()->battle->Leave(account);
}

// Drops what comes from an account without a battle, such as one whose connection stayed open
// after the end.
void Arena::Forward(AccountId account, int id, std::string_view body) {
    if (m_joined.contains(account)) m_joined.at(account)->battle->OnMessage(account, id, body);
}

void Arena::OnChat(AccountId sender, const oCFPID_CHAT_REQ& request) {
    // The lookups of the sender below rely on this check.
    if (request.chat().chattype() != eScene || !m_joined.contains(sender)) return;
    std::vector<AccountId> listeners;
    for (const auto& [account, running] : m_joined) {
        // Takes in the sender too, and players of every group.
        if (running == m_joined.at(sender)) listeners.push_back(account);
    }
    RelayChat(m_sessions, m_accounts.Find(sender).value(), request.chat(), listeners);
}

/// Its games connect again, and learn that it is over.
void Arena::Abandon(const Running& running) {
    for (const AccountId player : running.players) {
        // Spares a player who has since joined another battle.
        if (m_joined.contains(player) && m_joined.at(player) == &running) m_sessions.Disconnect(player);
    }
}

}  // namespace server
