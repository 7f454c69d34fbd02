#include "server/battle/world/Movement.h"

#include "server/battle/world/Messages.h"

namespace server::battle {
namespace {

/// How often a steady course is announced again, against the drift of the games' own reckoning.
constexpr int kRepeatMs = 1500;
constexpr float kDashStride = 12;

/// What a report may be ahead of the server, for the time that messages take and for clocks that tick apart.
constexpr float kSlack = 120;
constexpr float kSpeedTolerance = 1.25F;
constexpr float kMaxDisagreement = 400;

void Announce(World& world, Unit& unit) {
    unit.moveAnnouncedAt = world.now;
    world.audience.TellOthers(unit.id, SFPID_STATE_MOVE_PUSH, MovementOf(unit, world.now));
}

bool TryStep(const World& world, Unit& unit, int heading, float radius) {
    const Vec ahead = Direction(heading);
    const Vec next = unit.position + ahead * (unit.Speed() * kStepSeconds);
    if (world.terrain.BlocksFront(next, ahead, radius) || world.terrain.StopsTanks(next)) return false;
    unit.position = next;
    return true;
}

/// A game reports each glide and stop of its own, and may just clear a corner that the server would just touch. So its
/// tank is only stopped well inside the distance at which the game must have noticed the wall.
void DriveHuman(World& world, Unit& unit) {
    unit.leeway += unit.Speed() * kStepSeconds * kSpeedTolerance;
    if (!TryStep(world, unit, unit.heading, unit.body->radius / 2)) Halt(world, unit);
}

/// Along an obstacle it glides on an axis beside its heading, the nearer one first.
void DriveOwn(World& world, Unit& unit) {
    if (TryStep(world, unit, unit.heading, unit.body->radius)) return;
    const int lower = unit.heading / kQuarterTurn * kQuarterTurn;
    const int nearer = (unit.heading + kQuarterTurn / 2) / kQuarterTurn * kQuarterTurn;
    const int further = nearer == lower ? lower + kQuarterTurn : lower;
    if (unit.heading != lower)
        for (const int axis : {nearer, further})
            if (TryStep(world, unit, axis, unit.body->radius)) return Steer(world, unit, axis);
    Halt(world, unit);
}

bool CanHaveReached(const World& world, const Unit& unit, Vec reported) {
    return reported.IsFinite() && Distance(unit.agreedPosition, reported) <= unit.leeway + kSlack &&
           Distance(unit.position, reported) <= kMaxDisagreement && world.terrain.CanDrive(unit.position, reported, 0);
}

}  // namespace

void Steer(World& world, Unit& unit, int heading) {
    heading = Normalized(heading);
    if (unit.IsHeld() || (unit.isMoving && unit.heading == heading)) return;
    unit.isMoving = true;
    unit.heading = heading;
    Announce(world, unit);
}

void Halt(World& world, Unit& unit) {
    if (!unit.isMoving) return;
    unit.isMoving = false;
    Announce(world, unit);
}

void Drive(World& world, Unit& unit) {
    unit.isHuman ? DriveHuman(world, unit) : DriveOwn(world, unit);
    if (unit.isMoving && world.now - unit.moveAnnouncedAt >= kRepeatMs) Announce(world, unit);
}

void Relocate(Unit& unit, Vec position) {
    unit.position = unit.agreedPosition = position;
    unit.leeway = std::min(unit.leeway, 0.F);
}

void Dash(const World& world, Unit& unit, int angle, float distance) {
    const Vec ahead = Direction(angle);
    Vec reached = unit.position;
    for (int strides = static_cast<int>(distance / kDashStride); strides > 0; --strides) {
        const Vec next = reached + ahead * kDashStride;
        if (world.terrain.BlocksFront(next, ahead, unit.body->radius) || world.terrain.StopsTanks(next)) break;
        reached = next;
    }
    Relocate(unit, reached);
}

void OnMoveReport(World& world, Unit& unit, const oCFPID_STATE_MOVE& report) {
    if (!unit.IsAlive() || (report.state() != move && report.state() != stop)) return;
    const Vec reported{report.x(), report.y()};
    if (CanHaveReached(world, unit, reported)) {
        // Slack that was used is a debt, or many small lies would add up.
        unit.leeway -= Distance(unit.agreedPosition, reported);
        Relocate(unit, reported);
    } else {
        Correct(world, unit);
    }
    unit.heading = Normalized(report.angle());
    unit.isMoving = report.state() == move && !unit.IsHeld();
    Announce(world, unit);
}

void Correct(World& world, Unit& unit) {
    unit.leeway -= Distance(unit.agreedPosition, unit.position);
    Relocate(unit, unit.position);
    oSFPID_STATE_MOVE_CORRECT_PUSH push;
    push.set_x(unit.position.x);
    push.set_y(unit.position.y);
    world.audience.Tell(unit.id, SFPID_STATE_MOVE_CORRECT_PUSH, push);
}

}  // namespace server::battle
