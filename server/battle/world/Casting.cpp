/*
 * Decides whether a skill may be cast, casts it, and keeps each unit's target valid. A request
 * from a game passes the checks on the caster and then those on the aim before it reaches Cast,
 * while other callers ask CanCast first. Cast settles the aim, takes the cost, tells everyone,
 * gives the buffs and queues the launchers' waves as volleys. FireDueVolleys then fires those that
 * are already due.
 */
#include "server/battle/world/Casting.h"

#include "server/battle/world/Buffs.h"
#include "server/battle/world/Bullets.h"
#include "server/battle/world/Messages.h"
#include "server/battle/world/Movement.h"
#include "server/battle/world/Vitals.h"

namespace server::battle {
namespace {

/// A game counts cooldowns by its own clock, so a request may be this early. The next one is due no sooner for it.
constexpr int kEarlyRequestMs = 150;
/// A game lets go of a target at its attack range, and does not say so.
constexpr float kTargetRangeFactor = 1.2F;
constexpr int kTargetCheckPeriodMs = 100;
// Keeps the divisor in Pay above zero when slowing effects add up to the whole attack speed or
// more. A cooldown can grow to ten times its length at most.
constexpr float kMinAttackRate = 0.1F;

Unit* Targetable(World& world, const Unit& unit, ObjectId targetId) {
    Unit* const other = targetId == 0 ? nullptr : world.Find(targetId);
    return other && unit.CanTarget(*other) ? other : nullptr;
}

// Finds only the body's basic attack and the unit's own skills, so a request cannot cast any
// other. The answer is null for an unknown id.
const Skill* KnownSkill(const Unit& unit, int id) {
    if (unit.body->attack->id == id) return unit.body->attack;
    const auto found = std::ranges::find(unit.skills, id, &Skill::id);
    return found == unit.skills.end() ? nullptr : *found;
}

// Looks at the caster alone, and the first obstacle found gives the code. The time is a parameter
// so that a request can be judged slightly ahead of the clock. Only players need energy.
FError ObstacleTo(const Unit& caster, const Skill& cast, Time when) {
    if (!caster.IsAlive() || cast.type == passive || caster.Has(controled)) return ERROR_PARAM;
    if (when < caster.lockedUntil || when < caster.ReadyAt(cast)) return ERROR_CD_COOL;
    if (caster.IsPlayer() && caster.energy < static_cast<float>(cast.energy)) return ERROR_ENERGY_NOT_ENOUGH;
    return ERROR_NO_ERROR;
}

FError FaultOf(World& world, const Unit& caster, const Skill& cast, const Aim& aim) {
    // The point comes straight from the request and may be infinite or not a number. Other types
    // need no such test once their target is found, because Settled replaces their point.
    if (cast.type == range && !aim.point.IsFinite()) return ERROR_PARAM;
    if (cast.type != target) return ERROR_NO_ERROR;
    const Unit* const victim = Targetable(world, caster, aim.targetId);
    if (!victim) return ERROR_PARAM;
    // Reach is measured to the edge of the victim's body: a reach of 500 and a radius of 40 allow
    // 540 between the centres.
    const bool inReach = Distance(caster.position, victim->position) <= cast.reach + victim->body->radius;
    return inReach ? ERROR_NO_ERROR : ERROR_NOT_IN_DISTANCE;
}

void Pay(World& world, Unit& caster, const Skill& cast) {
    // Attack speed shortens the basic attack only, which is recognised by its address. A rate of
    // 1.25 turns a cooldown of 1000 into 800.
    const float rate = &cast == caster.body->attack ? std::max(1 + caster.Rate(attack_speed), kMinAttackRate) : 1;
    const auto cooldown = static_cast<int>(static_cast<float>(cast.cooldownMs) / rate);
    // An early cast counts from the time the skill would have been ready. If it was ready at 1000
    // and cast at 900 with a cooldown of 500, it is ready again at 1500 and not at 1400.
    caster.readyAt[cast.id] = std::max(caster.ReadyAt(cast), world.now) + cooldown;
    caster.lockedUntil = world.now + cast.lockMs;
    if (caster.IsPlayer()) AddEnergy(world, caster, -static_cast<float>(cast.energy));
}

/// Makes the three parts of an aim agree with each other and with the skill.
Aim Settled(const Unit& caster, const Skill& cast, Aim aim, const Unit* victim) {
    aim.angle = Normalized(aim.angle);
    aim.targetId = victim ? victim->id : 0;
    if (cast.type == target && victim) aim.point = victim->position;
    if (cast.type != target && cast.type != range) aim.point = caster.position;
    // There is no direction from a point to itself, so the given angle stands.
    if (aim.point == caster.position) return aim;

    aim.angle = Bearing(caster.position, aim.point);
    // Pulls a point that is too far back to the edge of the reach. A target hit only by its body's
    // edge keeps its id even though the point falls short of its centre.
    if (Distance(caster.position, aim.point) > cast.reach)
        aim.point = caster.position + Direction(aim.angle) * cast.reach;
    return aim;
}

// Must follow Pay, so that the energy sent is what is left after the cost.
void Announce(const World& world, const Unit& caster, const Skill& cast, const Aim& aim) {
    oSERVER_CAST_SKILL_AWS answer;
    answer.set_code(ERROR_NO_ERROR);
    answer.set_skill_id(cast.id);
    answer.set_caster(caster.id);
    if (cast.type == target && aim.targetId != 0) answer.add_recver(aim.targetId);
    answer.set_turret_angle(aim.angle);
    answer.set_body_angle(caster.heading);
    answer.set_cast_time(world.now);
    answer.set_energy(static_cast<int>(caster.energy));
    Write(*answer.mutable_position(), aim.point);
    Write(*answer.mutable_tank_position(), caster.position);
    world.audience.TellAll(SERVER_CAST_SKILL_AWS, answer);
}

}  // namespace

void SetTarget(World& world, Unit& unit, ObjectId targetId) {
    if (!unit.IsAlive() || !Targetable(world, unit, targetId)) targetId = 0;
    // Nothing is sent when the target stays the same, so callers may repeat themselves freely.
    if (std::exchange(unit.targetId, targetId) == targetId) return;
    oSERVER_CHANGE_TARGET_PUSH push;
    push.set_player_id(unit.id);
    push.set_target_id(targetId);
    world.audience.TellOthers(unit.id, SERVER_CHANGE_TARGET_PUSH, push);
}

void CheckTarget(World& world, Unit& unit) {
    if (!world.Every(kTargetCheckPeriodMs)) return;
    const Unit* const other = Targetable(world, unit, unit.targetId);
    // Only humans lose a target by distance. With an attack range of 500 it goes beyond 600.
    const bool isFar =
        other && unit.isHuman && Distance(unit.position, other->position) > unit.body->attackRange * kTargetRangeFactor;
    if (!other || isFar || !unit.IsAlive()) SetTarget(world, unit, 0);
}

bool CanCast(const World& world, const Unit& caster, const Skill& cast) {
    return ObstacleTo(caster, cast, world.now) == ERROR_NO_ERROR;
}

void Cast(World& world, Unit& caster, const Skill& cast, Aim aim) {
    Unit* const victim = Targetable(world, caster, aim.targetId);
    aim = Settled(caster, cast, aim, victim);
    caster.gunAngle = aim.angle;
    Pay(world, caster, cast);
    // The aim was settled before the dash, so its point is measured from where the caster stood.
    // Bullets start from where the caster is when their volley fires.
    if (cast.dash > 0) Dash(world, caster, aim.angle, cast.dash);
    Announce(world, caster, cast, aim);

    AddBuffs(world, caster, cast.selfBuffs, caster.id);
    // An invulnerable victim is spared the buffs, but the volleys below are still queued.
    if (victim && !victim->Has(invulnerable)) AddBuffs(world, *victim, cast.targetBuffs, caster.id);
    // Each wave becomes a volley of its own. A delay of 200, an interval of 100 and three waves
    // are due 200, 300 and 400 after now, all with the same aim.
    for (const Launcher* const launcher : cast.launchers)
        for (int wave = 0; wave < launcher->waves; ++wave)
            world.volleys.push_back({world.now + launcher->delayMs + Time{wave} * launcher->intervalMs, caster.id,
                                     launcher, cast.reach, aim});
    FireDueVolleys(world);
}

void OnCastRequest(World& world, Unit& caster, const oCLIENT_CAST_SKILL_REQ& request) {
    const Skill* const cast = KnownSkill(caster, request.skill_id());
    const Aim aim{request.turret_angle(), request.target(), {request.position().x(), request.position().y()}};
    // An unknown skill gets an error code here, which keeps the two lines below from following a
    // null pointer.
    FError code = cast ? ObstacleTo(caster, *cast, world.now + kEarlyRequestMs) : ERROR_PARAM;
    if (code == ERROR_NO_ERROR) code = FaultOf(world, caster, *cast, aim);
    if (code == ERROR_NO_ERROR) return Cast(world, caster, *cast, aim);

    // Only the caster hears of a refusal, and it carries the id that was asked for, even an
    // unknown one.
    oSERVER_CAST_SKILL_AWS refusal;
    refusal.set_code(code);
    refusal.set_skill_id(request.skill_id());
    refusal.set_caster(caster.id);
    world.audience.Tell(caster.id, SERVER_CAST_SKILL_AWS, refusal);
}

}  // namespace server::battle
