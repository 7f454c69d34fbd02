#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/accounts/Battles.h"
#include "server/battle/world/Catalog.h"

namespace server::battle {

/// A player's is that of the account.
using ObjectId = std::int64_t;
/// Milliseconds of the wall clock.
using Time = std::int64_t;

/// The group of the guards that belong to no team.
inline constexpr int kWild = 0;
inline constexpr int kFullEnergy = 100;

struct Buff {
    const BuffKind* kind = nullptr;
    ObjectId source = 0;
    Time endsAt = 0;
    /// When it next heals or burns.
    Time actsAt = 0;
};

/// What the others see of a player.
struct Profile {
    std::string name = {};
    std::string headUrl = {};
    int headBoard = 0;
    Standing standing = {};
};

struct Tally {
    int score = 0;
    int kills = 0;
    int deaths = 0;
    int assists = 0;
    /// Kills since the last death.
    int streak = 0;
    int bossDamage = 0;
};

/// A player's tank or a guard.
struct Unit {
    ObjectId id = 0;
    int group = kWild;
    /// Null for a player.
    const GuardKind* guard = nullptr;
    /// Driven by a game, not by the server.
    bool isHuman = false;
    int connections = 0;
    Profile profile = {};

    /// Its first stage, and its skin.
    TankChoice choice = {};
    std::vector<Bonus> bonuses = {};
    const Body* body = nullptr;
    /// Besides the body's normal attack.
    Skills skills = {};
    int level = 1;
    int exp = 0;

    int hp = 0;
    int shield = 0;
    float energy = kFullEnergy;
    std::vector<Buff> buffs = {};
    /// When each attacker last hit it.
    std::map<ObjectId, Time> attackers = {};
    Time hitAt = 0;
    Time diedAt = 0;
    Tally tally = {};

    Vec position = {};
    int heading = 0;
    int gunAngle = 0;
    bool isMoving = false;
    Time moveAnnouncedAt = 0;
    /// The last position that its game and the server agreed on, and how far it can have driven since.
    Vec agreedPosition = {};
    float leeway = 0;

    ObjectId targetId = 0;
    std::map<int, Time> readyAt = {};
    Time lockedUntil = 0;

    bool IsPlayer() const { return guard == nullptr; }
    bool IsBot() const { return !guard && !isHuman; }
    bool IsAlive() const { return hp > 0; }
    ePlayerType Type() const { return guard ? guard->type : player; }
    /// Guards leave each other alone, whatever their groups.
    bool Fights(const Unit& other) const { return group != other.group && (!guard || !other.guard); }
    bool CanTarget(const Unit& other) const { return other.hp > 0 && Fights(other) && !other.Has(hide); }

    bool Has(eBuffType type) const;
    /// The summed values of its buffs of that type.
    float Buffed(eBuffType type) const;
    /// What its chips add to a rate that is 0 without them.
    float BonusRate(eBuffType type) const;
    bool IsHeld() const { return Has(palsy) || Has(controled); }

    Time ReadyAt(const Skill& cast) const;

    int MaxHp() const;
    float HpShare() const { return static_cast<float>(hp) / static_cast<float>(MaxHp()); }
    float Attack() const;
    float Armor() const;
    float BaseSpeed() const;
    float Speed() const { return BaseSpeed() * std::max(1 + Buffed(speed), 0.F); }
    float Rate(eBuffType type) const { return BonusRate(type) + Buffed(type); }
};

}  // namespace server::battle
