#pragma once

#include <memory>

#include "server/battle/ai/Navigator.h"

namespace server::battle {

/// Drives one unit, with the same means as a player: it steers, picks a target and casts.
class Brain {
public:
    virtual ~Brain() = default;
    /// Called a few times a second while the unit lives.
    virtual void Think(World& world, Unit& self) = 0;

protected:
    /// Closes in on an enemy until it has a clear shot, and then circles it.
    void Engage(World& world, Unit& self, const Unit& enemy, int turnEveryMs);
    /// Casts a skill that is ready and of use, or else fires if the last shot is `attackEveryMs` ago.
    void Shoot(World& world, Unit& self, const Unit& enemy, int attackEveryMs);
    /// Holds its fire for a moment when the target is a new one.
    void Target(World& world, Unit& self, const Unit* enemy);

    Navigator m_navigator;

private:
    int m_circling = 1;
    Time m_turnsAt = 0;
    Time m_attacksAt = 0;
    Time m_castsAt = 0;
};

/// Plays a player's tank, well enough to be a danger and badly enough to be beaten by a beginner.
std::unique_ptr<Brain> MakeBotBrain();
/// Follows the rules of "guard.xml".
std::unique_ptr<Brain> MakeGuardBrain(const Unit& guard);

/// The brains of all units that no human drives.
class Brains {
public:
    void Step(World& world);

private:
    std::map<ObjectId, std::unique_ptr<Brain>> m_brains;
    int m_steps = 0;
};

}  // namespace server::battle
