/*
 * Gives units their buffs, lets them act each second, ends them and tells the games about it.
 * AddBuffs turns away what a unit resists, and Add keeps one entry for each kind, renewing it if
 * it is already running. Buffs leave the list through EndIf alone, which also clears the shield.
 * The shield's remaining strength is kept in the unit, not in the buff, so the two have to end
 * together.
 */
#include "server/battle/world/Buffs.h"

#include <limits>

#include "server/battle/world/Messages.h"
#include "server/battle/world/Movement.h"
#include "server/battle/world/Vitals.h"

namespace server::battle {
namespace {

constexpr Time kNever = std::numeric_limits<Time>::max();

bool Holds(const BuffKind& kind) {
    return kind.type == palsy || kind.type == controled;
}

// Bosses and towers can be neither held nor burnt. An hp buff that heals still reaches them.
bool Resists(const Unit& unit, const BuffKind& kind) {
    const bool burns = kind.type == hp && kind.value < 0;
    return (unit.Type() == elite_boss || unit.Type() == tower) && (Holds(kind) || burns);
}

// Rounded to the nearest point: 0.15 of 2000 gives 300.
int ShareOfHp(const Unit& unit, float share) {
    return static_cast<int>(std::lround(static_cast<float>(unit.MaxHp()) * share));
}

void Announce(const World& world, const Unit& unit, const BuffKind& kind) {
    oSERVER_BUFF_PUSH push;
    push.mutable_buff_info()->set_id(unit.id);
    Write(*push.mutable_buff_info()->add_buff(), unit, kind);
    world.audience.TellAll(SERVER_BUFF_PUSH, push);
}

template <typename Predicate>
void EndIf(World& world, Unit& unit, Predicate ends) {
    // The test has effects of its own, which works because erase_if asks once for each buff.
    std::erase_if(unit.buffs, [&](const Buff& buff) {
        if (!ends(buff)) return false;
        if (buff.kind->type == shiled) unit.shield = 0;
        oSERVER_BUFF_END_PUSH push;
        push.set_player_id(unit.id);
        push.set_buff_id(buff.kind->id);
        push.set_value(buff.kind->value);
        world.audience.TellAll(SERVER_BUFF_END_PUSH, push);
        return true;
    });
}

void Add(World& world, Unit& unit, const BuffKind& kind, ObjectId source) {
    // A negative duration means no end.
    const Time endsAt = kind.durationMs < 0 ? kNever : world.now + kind.durationMs;
    // Set anew, not added to what is left, so a renewed shield is back at its full share.
    if (kind.type == shiled) unit.shield = ShareOfHp(unit, kind.value);

    if (const auto running = std::ranges::find(unit.buffs, &kind, &Buff::kind); running != unit.buffs.end()) {
        // The next action time is left alone, so a burn that is renewed again and again still acts
        // every second.
        running->endsAt = endsAt;
        running->source = source;
        // The game counts the announcements of other types, and would wait for as many ends.
        if (kind.type == shiled) Announce(world, unit, kind);
        return;
    }
    if (Holds(kind) && unit.isMoving) {
        Halt(world, unit);
        Correct(world, unit);
    }
    unit.buffs.push_back({.kind = &kind, .source = source, .endsAt = endsAt, .actsAt = world.now + kSecondMs});
    Announce(world, unit, kind);
}

}  // namespace

void AddBuffs(World& world, Unit& unit, const BuffKinds& kinds, ObjectId source) {
    for (const BuffKind* const kind : kinds)
        if (unit.IsAlive() && !Resists(unit, *kind)) Add(world, unit, *kind, source);
}

void RunBuffs(World& world, Unit& unit) {
    // By index: a burn that kills empties the list.
    for (size_t i = 0; i < unit.buffs.size(); ++i) {
        Buff& buff = unit.buffs[i];
        if (buff.kind->type != hp || world.now < buff.actsAt) continue;
        // Counted from the time it was due, not from now, so a late step does not shift the
        // rhythm. It is done before the burn, which may remove this entry.
        buff.actsAt += kSecondMs;
        const int change = ShareOfHp(unit, buff.kind->value);
        // The reference must not be used after this call, as the list may be empty by then.
        change < 0 ? Burn(world, unit, -change, buff.source) : Heal(world, unit, change, skill);
    }
    // Ending comes after acting, so the last second counts: a burn of three seconds acts three
    // times and then ends.
    EndIf(world, unit, [&](const Buff& buff) {
        return world.now >= buff.endsAt || (buff.kind->type == shiled && unit.shield == 0);
    });
}

void EndBuffs(World& world, Unit& unit) {
    // Takes the passive buffs too, which is why Protect adds them again for a player who comes
    // back.
    EndIf(world, unit, [](const Buff&) { return true; });
}

void AddPassiveBuffs(World& world, Unit& unit) {
    for (const Skill* const known : unit.skills)
        if (known->type == passive) AddBuffs(world, unit, known->selfBuffs, unit.id);
}

int Absorb(Unit& unit, int loss) {
    // A shield of 300 against a loss of 500 is used up and lets 200 through. The worn-out buff
    // itself ends in the next RunBuffs.
    const int absorbed = std::min(unit.shield, loss);
    unit.shield -= absorbed;
    return loss - absorbed;
}

void RepeatShield(const World& world, const Unit& unit) {
    for (const Buff& buff : unit.buffs)
        if (buff.kind->type == shiled && unit.shield > 0) Announce(world, unit, *buff.kind);
}

}  // namespace server::battle
