#pragma once

#include <list>

#include "server/battle/world/Audience.h"
#include "server/battle/world/Chance.h"
#include "server/battle/world/Unit.h"

namespace server::battle {

inline constexpr int kSecondMs = 1000;
/// As long as the game's own step of movement.
inline constexpr int kStepMs = 20;
inline constexpr float kStepSeconds = static_cast<float>(kStepMs) / kSecondMs;

/// Where a skill is pointed. Its type says which of the three count.
struct Aim {
    int angle = 0;
    ObjectId targetId = 0;
    Vec point = {};
};

/// One wave of a launcher that is yet to be fired.
struct Volley {
    Time dueAt = 0;
    ObjectId casterId = 0;
    const Launcher* launcher = nullptr;
    float reach = 0;
    Aim aim = {};
};

/// It keeps what it needs of its caster, who may be gone when it lands.
struct Bullet {
    /// 0 for one that strikes at once and is never seen in flight.
    ObjectId id = 0;
    const BulletKind* kind = nullptr;
    ObjectId casterId = 0;
    int group = kWild;
    bool hitsGuards = false;
    float power = 0;
    float missChance = 0;
    /// Fired by a tank like the players' own, but driven by the server.
    bool sparesHumans = false;

    Vec position = {};
    /// Where the stretch begins that has not been tested for victims.
    Vec sweptTo = {};
    int angle = 0;
    ObjectId targetId = 0;
    Time turnsAt = 0;
    Time endsAt = 0;
    Vec destination = {};
    std::vector<ObjectId> pierced = {};

    bool Harms(const Unit& unit) const { return unit.hp > 0 && unit.group != group && (hitsGuards || !unit.guard); }
};

struct PickUp {
    ObjectId id = 0;
    const PickUpKind* kind = nullptr;
    Vec position = {};
    /// Null for one that a guard dropped.
    const RefreshRule* rule = nullptr;
};

/// Everything that is in a battle. The other files of this folder are the laws that change it; each tells the audience
/// what it does. None of them knows of modes, or of who drives a unit.
struct World {
    World(ObjectId battleId, const Catalog& tables, int map, unsigned seed, Time start);

    /// Lets `kStepMs` pass.
    void Step();

    Unit* Find(ObjectId unitId);
    ObjectId NewId() { return ++lastId; }
    /// True in one step of each period.
    bool Every(int periodMs) const { return (now - startedAt) % periodMs < kStepMs; }

    const ObjectId id;
    const Catalog& catalog;
    Terrain terrain;
    Chance chance;
    Audience audience;
    const Time startedAt;
    Time now;

    /// Players stay for good; a destroyed guard is removed at the end of a step.
    std::list<Unit> units;
    std::vector<Unit*> players;
    std::vector<Volley> volleys;
    std::list<Bullet> bullets;
    std::vector<PickUp> pickUps;

    bool playersGainLevels = true;
    bool firstBloodIsDrawn = false;
    /// By the id of their kind.
    std::map<int, int> destroyedGuards;
    ObjectId lastId;
};

}  // namespace server::battle
