/*
 * Turns a bullet's impact into losses, buffs, deaths and rewards. Strike rolls the damage for each
 * victim, applies it through Wound and sends one hit message; after that it hands the dead to
 * Destroy and gives the living the bullet's buffs. Destroy stops the victim and branches to the
 * death of a player or of a guard, which announces it and pays the winner. The victim's attackers
 * map links these steps: Wound stamps it with the time of each hit, and assists are read from it
 * before Destroy clears it.
 */
#include "server/battle/world/Harm.h"

#include "server/battle/world/Buffs.h"
#include "server/battle/world/Messages.h"
#include "server/battle/world/Movement.h"
#include "server/battle/world/PickUps.h"
#include "server/battle/world/Vitals.h"

namespace server::battle {
namespace {

constexpr float kCriticalChance = 0.1F;
constexpr float kCriticalFactor = 1.5F;
/// The armor that halves a hit.
constexpr float kHalvingArmor = 100;
constexpr float kSparingFactor = 0.6F;
constexpr int kAssistWindowMs = 5000;
constexpr int kAssistDivisor = 3;
constexpr int kNoCell = -1;

// As it stands by default it is a miss: no loss, type avoid.
struct Damage {
    int loss = 0;
    eDamageType type = avoid;
};

Damage RollDamage(World& world, const Bullet& bullet, const Unit& victim) {
    if (victim.Has(invulnerable) || world.chance.Happens(bullet.missChance) ||
        world.chance.Happens(victim.Rate(avoid_buff)))
        return {};
    eDamageType type = bullet.kind->damageType;
    float amount = bullet.power * (bullet.sparesHumans && victim.isHuman ? kSparingFactor : 1);
    // Only a bullet of type none can turn critical; the other types keep their own type in the
    // message.
    if (type == none && world.chance.Happens(kCriticalChance)) {
        type = crit;
        amount *= kCriticalFactor;
    }
    // Armor 100 leaves a half and armor 300 a quarter, so armor alone never stops a hit entirely.
    // A critical hit of power 40 on armor 100 is 40 * 1.5 * 0.5 = 30.
    if (type != breakdown) amount *= kHalvingArmor / (kHalvingArmor + victim.Armor());
    // A hit costs at least 1, because Strike takes a loss of 0 for a miss.
    return {std::max(static_cast<int>(std::lround(amount)), 1), type};
}

float ReflectedShare(const Unit& victim) {
    float share = 0;
    for (const Buff& buff : victim.buffs) share += buff.kind->reflect;
    return share;
}

/// Answers what the attacker lost. It passes the shield, but never takes the last hit point.
int Reflect(World& world, ObjectId attackerId, float amount) {
    // Less than one point would be cut to nothing, so the attacker is not even looked up.
    Unit* const attacker = amount >= 1 ? world.Find(attackerId) : nullptr;
    if (!attacker || !attacker->IsAlive() || attacker->Has(invulnerable)) return 0;
    const int loss = std::min(static_cast<int>(amount), attacker->hp - 1);
    attacker->hp -= loss;
    return loss;
}

// Goes through the players, so guards earn no assists. The killer is left out, as is anyone whose
// last hit is more than five seconds old.
std::vector<Unit*> AssistantsAgainst(World& world, const Unit& victim, ObjectId killerId) {
    std::vector<Unit*> assistants;
    for (Unit* const unit : world.players) {
        const auto hit = victim.attackers.find(unit->id);
        if (unit->id != killerId && hit != victim.attackers.end() && world.now - hit->second <= kAssistWindowMs)
            assistants.push_back(unit);
    }
    return assistants;
}

// Without a winner, as when a guard made the kill, the message carries no count or score, but
// assistants are still rewarded.
void DestroyPlayer(World& world, Unit& victim, ObjectId killerId, Unit* winner) {
    const Level& worth = world.catalog.levels[victim.level];
    const std::vector<Unit*> assistants = AssistantsAgainst(world, victim, killerId);
    ++victim.tally.deaths;
    victim.tally.streak = 0;

    oSERVER_DEATH_PUSH push;
    push.set_death_player(victim.id);
    push.set_shot_player(killerId);
    for (const Unit* const assistant : assistants) push.add_assist_list()->set_id(assistant->id);
    if (winner) {
        ++winner->tally.kills;
        push.set_count(++winner->tally.streak);
        // The exchange answers the old value while setting the new one, so the first kill sends 1
        // and later ones 0.
        push.set_is_first_blood(std::exchange(world.firstBloodIsDrawn, true) ? 0 : 1);
        push.set_score(worth.killScore);
    }
    world.audience.TellAll(SERVER_DEATH_PUSH, push);

    if (winner) Award(world, *winner, worth.killExp, worth.killScore);
    for (Unit* const assistant : assistants) {
        ++assistant->tally.assists;
        // The divisor is fixed: each assistant gets the same part, however many of them there are.
        Award(world, *assistant, worth.killExp / kAssistDivisor, worth.killScore / kAssistDivisor);
    }
}

void DestroyGuard(World& world, const Unit& victim, ObjectId killerId, Unit* winner) {
    const GuardKind& kind = *victim.guard;
    // Counted whoever destroyed it, a player or not.
    ++world.destroyedGuards[kind.id];

    oSERVER_MONSTER_DEATH_PUSH push;
    push.set_id(victim.id);
    push.set_shot_id(killerId);
    push.set_grid_id(kNoCell);
    push.set_score(kind.score);
    world.audience.TellAll(SERVER_MONSTER_DEATH_PUSH, push);

    if (winner) {
        Award(world, *winner, victim.body->exp, kind.score);
        AddBuffs(world, *winner, victim.body->spoils, victim.id);
    }
    // The test for empty drops has to come first, since OneOf divides by the number of choices.
    if (!kind.drops.empty() && world.chance.Happens(kind.dropChance))
        PlacePickUp(world, *world.chance.OneOf(kind.drops), victim.position);
}

}  // namespace

// Works in two passes. The first wounds all victims and collects them in one message; the second
// brings on buffs and deaths, which send messages of their own and so must wait until the hit is
// announced.
void Strike(World& world, const Bullet& bullet, const Impact& impact) {
    oSERVER_BULLET_HIT_PUSH push;
    push.set_bullet_config_id(bullet.kind->id);
    push.set_bullet_id(bullet.id);
    push.set_angle(bullet.angle);
    push.set_caster(bullet.casterId);
    push.set_is_recover(impact.endsBullet ? 1 : 0);
    Write(*push.mutable_position(), impact.position);
    push.mutable_grids()->Add(impact.brokenCells.begin(), impact.brokenCells.end());

    std::vector<Unit*> wounded;
    float reflected = 0;
    for (Unit* const victim : impact.victims) {
        const Damage dealt = RollDamage(world, bullet, *victim);
        HitResult& result = *push.add_target();
        result.set_target(victim->id);
        result.set_reduce_hp(dealt.loss);
        result.set_type(dealt.type);
        // A miss is still listed in the message, but it wounds nobody, reflects nothing and brings
        // no buffs.
        if (dealt.loss == 0) continue;
        Wound(world, *victim, dealt.loss, bullet.casterId);
        // Counts the whole rolled loss, including what a shield absorbs. The shares of all victims
        // are summed before Reflect cuts off the fraction: 0.6 and 0.6 cost the attacker 1.
        reflected += static_cast<float>(dealt.loss) * ReflectedShare(*victim);
        wounded.push_back(victim);
    }
    push.set_reflect_damage(static_cast<float>(Reflect(world, bullet.casterId, reflected)));
    world.audience.TellAll(SERVER_BULLET_HIT_PUSH, push);

    for (Unit* const victim : wounded) {
        if (!victim->IsAlive()) {
            Destroy(world, *victim, bullet.casterId);
            continue;
        }
        AddBuffs(world, *victim, bullet.kind->buffs, bullet.casterId);
        // This is what sounds the tower alarm of its team.
        if (victim->Type() == tower) AnnounceAttributes(world, *victim);
    }
}

void Wound(World& world, Unit& victim, int loss, ObjectId attackerId) {
    // Capped at the hit points left, so they never fall below zero and a boss's last hit is not
    // overcounted: 80 against 50 left takes 50.
    const int taken = std::min(Absorb(victim, loss), victim.hp);
    victim.hp -= taken;
    // Stamped even if the shield took everything, so such a hit still counts towards an assist.
    victim.hitAt = victim.attackers[attackerId] = world.now;
    if (victim.Type() != elite_boss) return;
    if (Unit* const attacker = world.Find(attackerId)) attacker->tally.bossDamage += taken;
}

// The order matters: the attackers are cleared last, because DestroyPlayer finds the assistants in
// them.
void Destroy(World& world, Unit& victim, ObjectId killerId) {
    victim.diedAt = world.now;
    Halt(world, victim);
    EndBuffs(world, victim);
    std::erase_if(world.volleys, [&](const Volley& volley) { return volley.casterId == victim.id; });

    Unit* const killer = world.Find(killerId);
    // Only a player can be the winner. The message names the killer's id in either case.
    Unit* const winner = killer && killer->IsPlayer() ? killer : nullptr;
    victim.IsPlayer() ? DestroyPlayer(world, victim, killerId, winner) : DestroyGuard(world, victim, killerId, winner);
    victim.attackers.clear();
}

}  // namespace server::battle
