/*
 * Places pick-ups on the map and gives them to units that come near. Both steps are announced to
 * everyone, and world.pickUps holds those still lying there.
 */
#include "server/battle/world/PickUps.h"

#include "server/battle/world/Buffs.h"
#include "server/battle/world/Messages.h"
#include "server/battle/world/Vitals.h"

namespace server::battle {
namespace {

constexpr float kReach = 40;
/// No tank crosses a pick-up in less.
constexpr int kLookPeriodMs = 60;

void Take(World& world, Unit& unit, const PickUp& pickUp) {
    oSERVER_PICK_PROP_PUSH push;
    push.set_prop_id(pickUp.id);
    push.set_player_id(unit.id);
    world.audience.TellAll(SERVER_PICK_PROP_PUSH, push);

    const PickUpKind& kind = *pickUp.kind;
    // The heal is a share of full hit points: 0.25 for a unit of 800 restores 200.
    Heal(world, unit, static_cast<int>(kind.heal * static_cast<float>(unit.MaxHp())), recover);
    AddEnergy(world, unit, static_cast<float>(kind.energy));
    AddBuffs(world, unit, kind.buffs, unit.id);
    if (kind.exp > 0 || kind.score > 0) Award(world, unit, kind.exp, kind.score);
}

}  // namespace

// The answer refers into world.pickUps, so use it before that list changes again.
PickUp& PlacePickUp(World& world, const PickUpKind& kind, Vec position) {
    world.pickUps.push_back({world.NewId(), &kind, position});
    oSERVER_CREATE_PROP_PUSH push;
    Write(*push.mutable_prop_info(), world.pickUps.back());
    world.audience.TellAll(SERVER_CREATE_PROP_PUSH, push);
    return world.pickUps.back();
}

void TakePickUps(World& world, Unit& unit) {
    if (!world.Every(kLookPeriodMs)) return;
    // Take runs in the middle of the removal, so nothing it calls may add or remove pick-ups.
    std::erase_if(world.pickUps, [&](const PickUp& pickUp) {
        if (Distance(unit.position, pickUp.position) > unit.body->radius + kReach) return false;
        Take(world, unit, pickUp);
        return true;
    });
}

}  // namespace server::battle
