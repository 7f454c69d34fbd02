#pragma once

#include <mutex>
#include <random>

#include "server/Options.h"
#include "server/accounts/Account.h"
#include "server/tables/Table.h"

namespace server {

/// The match types of "gamematch.xml".
enum class GameMode { Chaos, Team, Expedition, Boss, Story };

/// The price of a head board that everybody has.
inline constexpr int kFreeForAll = -1;

/// A reward as it was received.
struct Granted {
    Reward reward = {};
    /// The chip that a chip or a pack turned out to be.
    int chip = 0;
    /// Of a trial: the battles that were too many, or -1 when the thing is owned, and the gold paid in their place.
    int surplus = 0;
    int surplusGold = 0;
};

/// The tables that accounts are kept by, and the changes that many requests make alike.
class Rules {
public:
    /// Throws `std::runtime_error` when a table is missing.
    explicit Rules(const Options& options);

    const Table levels, ranks, modes, roles, skins, headBoards, shop, chips, chipPacks, slots;
    const Table tasks, livenessSteps, signInDays, rookieGifts, names;
    const Table storyLevels, chests, expeditions, guards, bosses;

    const Record& Mode(GameMode mode) const { return modes.At(static_cast<int>(mode)); }

    std::vector<Granted> Grant(Account& account, const Rewards& rewards) const;
    /// Raises the level as far as it goes, and opens the slots on the way.
    void AddExp(Account& account, int exp) const;
    /// Wins or loses stars, and with them ranks.
    void AddStars(Standing& standing, int stars) const;
    /// Begins today's day and season, unless they are begun.
    void CatchUp(Account& account) const;

private:
    int DrawChip(const Record& pack) const;

    mutable std::mutex m_chanceMutex;
    mutable std::minstd_rand m_chance;
};

}  // namespace server
