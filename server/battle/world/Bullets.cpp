/*
 * Turns volleys that are due into bullets and carries those bullets through the world until they
 * end. Fire makes the bullets of one volley, and Launch decides by trajectory whether a bullet
 * strikes at once, joins `world.bullets`, or does both. FlyBullets then steps each listed bullet
 * and drops it once Fly answers false. Hits, and the ends of listed bullets, go through Strike.
 * Casters and targets are kept as ids and looked up again when needed, because they may be gone by
 * then.
 */
#include "server/battle/world/Bullets.h"

#include "server/battle/world/Harm.h"
#include "server/battle/world/Messages.h"

namespace server::battle {
namespace {

constexpr int kBeamShowsMs = 300;

/// Those whose bodies come within the bullet's radius of a stretch.
std::vector<Unit*> VictimsAlong(World& world, const Bullet& bullet, Vec from, Vec to) {
    const float length = Distance(from, to);
    std::vector<Unit*> victims;
    for (Unit& unit : world.units) {
        // No point of the stretch is farther than its length from `to`, so the test on x alone
        // never drops a victim. With a reach of 50 and a length of 30, a unit 81 away in x is
        // still at least 51 from the whole stretch.
        const float reach = bullet.kind->radius + unit.body->radius;
        // Nearly everyone is far away, and this runs for every bullet in every step.
        if (std::abs(unit.position.x - to.x) > reach + length) continue;
        if (bullet.Harms(unit) && DistanceToSegment(unit.position, from, to) <= reach) victims.push_back(&unit);
    }
    return victims;
}

// The stretch starts and ends at the centre, so the search becomes a plain circle of the bullet's
// radius.
void Explode(World& world, const Bullet& bullet, Vec centre) {
    Strike(world, bullet,
           {.position = centre,
            .victims = VictimsAlong(world, bullet, centre, centre),
            .brokenCells = world.terrain.Break(centre, bullet.kind->radius)});
}

void StrikeTarget(World& world, const Bullet& bullet) {
    Unit* const victim = world.Find(bullet.targetId);
    if (victim && bullet.Harms(*victim)) Strike(world, bullet, {.position = victim->position, .victims = {victim}});
}

// Speed is distance per second: 600 at a speed of 300 takes two seconds. Speeds below 1 count as
// 1, which also keeps a speed of zero from dividing.
int FlightMs(const Bullet& bullet) {
    return static_cast<int>(Distance(bullet.position, bullet.destination) / std::max(bullet.kind->speed, 1.F) *
                            kSecondMs);
}

// Works on its own copy, so the id and times set here do not reach the bullet that Launch still
// holds. The push is filled in first, since the bullet is moved into the list at the end.
void Release(World& world, Bullet bullet, int lifeMs) {
    bullet.id = world.NewId();
    bullet.endsAt = world.now + lifeMs;
    bullet.turnsAt = world.now + bullet.kind->homingDelayMs;

    oSERVER_FIRE_PUSH push;
    push.set_code(ERROR_NO_ERROR);
    push.set_bullet_config_id(bullet.kind->id);
    push.set_bullet_id(bullet.id);
    push.set_caster(bullet.casterId);
    push.set_target(bullet.targetId);
    push.set_angle(bullet.angle);
    push.set_tick(world.now);
    push.set_ttl(lifeMs);
    Write(*push.mutable_position(), bullet.position);
    Write(*push.mutable_end_position(), bullet.destination);
    world.audience.TellAll(SERVER_FIRE_PUSH, push);
    world.bullets.push_back(std::move(bullet));
}

void Launch(World& world, Bullet bullet, Vec landing) {
    switch (bullet.kind->trajectory) {
        case instant_circle: return Explode(world, bullet, bullet.position);
        case sec: return StrikeTarget(world, bullet);
        // The beam does all its harm now, from `sweptTo` to its far end. The released copy only
        // stays for the time that the beam shows, and Fly ends it without victims.
        case instant_rectangle:
            Release(world, bullet, kBeamShowsMs);
            return Strike(world, bullet,
                          {.position = bullet.position,
                           .victims = VictimsAlong(world, bullet, bullet.sweptTo, bullet.destination)});
        case bessel:
        case parabolic:
            // A lobbed bullet comes down at the scattered landing point and not at full reach.
            // This must be set before FlightMs, which measures the way to the destination.
            bullet.destination = landing;
            bullet.angle = Bearing(bullet.position, landing);
            [[fallthrough]];
        default: return Release(world, bullet, FlightMs(bullet));
    }
}

// Only the gun uses the launcher's offset, turned to the bullet's own angle. The bullets of a fan
// therefore start at different points when there is an offset.
Vec OriginOf(const Launcher& launcher, const Unit& caster, Vec ahead, Vec landing) {
    switch (launcher.origin) {
        case Launcher::Origin::AimedPoint: return landing;
        case Launcher::Origin::Caster: return caster.position;
        default: return caster.position + ahead * launcher.offset.x + ahead.Left() * launcher.offset.y;
    }
}

void Fire(World& world, const Unit& caster, const Volley& volley) {
    const Launcher& launcher = *volley.launcher;
    const auto scatter = [&](float most) { return static_cast<float>(world.chance.Spread(static_cast<int>(most))); };
    for (int i = 0; i < launcher.count; ++i) {
        // Spreads the bullets evenly about the aim. Three bullets at a fan angle of 20 get -20, 0
        // and 20, and two get -10 and 10. Halving comes last so that an even count keeps its half
        // steps.
        const int fan = launcher.fanAngle * (2 * i - launcher.count + 1) / 2;
        const int angle = Normalized(volley.aim.angle + fan + world.chance.Spread(launcher.angleSpread));
        const Vec landing = volley.aim.point + Vec{scatter(launcher.scatter.x), scatter(launcher.scatter.y)};
        const Vec origin = OriginOf(launcher, caster, Direction(angle), landing);
        // The power is worked out here, so a change in the caster's attack no longer matters to a
        // bullet in flight. The destination lies at full reach along the bullet's own angle, and
        // Launch replaces it for lobbed bullets.
        Launch(world,
               {.kind = launcher.bullet,
                .casterId = caster.id,
                .group = caster.group,
                .hitsGuards = caster.IsPlayer(),
                .power = caster.Attack() * launcher.bullet->damage,
                .missChance = caster.Buffed(blind),
                .sparesHumans = caster.IsBot() || caster.Type() == enemy_tank,
                .position = origin,
                // Tanks drive through each other, so an enemy may be nearer than the muzzle.
                .sweptTo = launcher.origin == Launcher::Origin::Gun ? caster.position : origin,
                .angle = angle,
                .targetId = volley.aim.targetId,
                .destination = origin + Direction(angle) * volley.reach},
               landing);
    }
}

/// The game turns its picture of the bullet by the same rule.
void Home(World& world, Bullet& bullet) {
    if (bullet.targetId == 0 || bullet.kind->homingIntervalMs <= 0 || world.now < bullet.turnsAt) return;
    // Counted from the last due time and not from now, so turns keep their average pace even when
    // the interval is no multiple of a step. There is at most one turn in a step.
    bullet.turnsAt += bullet.kind->homingIntervalMs;
    const Unit* const quarry = world.Find(bullet.targetId);
    if (!quarry || !quarry->IsAlive()) {
        // Without a target the bullet keeps its last angle and flies straight on.
        bullet.targetId = 0;
        return;
    }
    // The clamp needs a limit that is not negative, whatever the sign in the table. With a limit
    // of 15, a wanted turn of 50 becomes 15, while one of -8 is made in full.
    const int most = std::abs(bullet.kind->homingTurn);
    const int wanted = TurnBetween(bullet.angle, Bearing(bullet.position, quarry->position));
    bullet.angle = Normalized(bullet.angle + std::clamp(wanted, -most, most));
}

/// False when the bullet has ended.
bool FlyLow(World& world, Bullet& bullet) {
    if (bullet.kind->trajectory == track) Home(world, bullet);
    // A bullet that is already inside a wall, as when the muzzle pokes into one, stays there and
    // ends in this step.
    if (!world.terrain.StopsBullets(bullet.position))
        bullet.position = bullet.position + Direction(bullet.angle) * (bullet.kind->speed * kStepSeconds);

    // Sweeps the whole way since the last step, so a fast bullet cannot jump over anyone. The
    // first sweep starts at the `sweptTo` given by Fire.
    const Vec from = std::exchange(bullet.sweptTo, bullet.position);
    Impact impact{.position = bullet.position, .victims = VictimsAlong(world, bullet, from, bullet.position)};
    if (bullet.kind->pierces) {
        // A piercing bullet overlaps the same body for several steps. The ids it has already
        // struck are taken out, so it strikes each unit once.
        std::erase_if(impact.victims,
                      [&](const Unit* unit) { return std::ranges::count(bullet.pierced, unit->id) > 0; });
        for (const Unit* const unit : impact.victims) bullet.pierced.push_back(unit->id);
    } else if (impact.victims.size() > 1) {
        // Any other bullet hits one unit only, the one whose centre is nearest to where the sweep
        // began.
        impact.victims = {
            std::ranges::min(impact.victims, {}, [&](const Unit* unit) { return Distance(from, unit->position); })};
    }

    const bool isWalled = world.terrain.StopsBullets(bullet.position);
    if (isWalled) impact.brokenCells = world.terrain.Break(bullet.position, bullet.kind->radius);
    // Walls, time and a hit that does not pierce each end the bullet. Victims were gathered before
    // the wall was tested, so a unit reached in the same step is still struck.
    impact.endsBullet = isWalled || world.now >= bullet.endsAt || (!impact.victims.empty() && !bullet.kind->pierces);
    if (impact.endsBullet || !impact.victims.empty()) Strike(world, bullet, impact);
    return !impact.endsBullet;
}

bool Fly(World& world, Bullet& bullet) {
    const eBulletType trajectory = bullet.kind->trajectory;
    if (trajectory == ordinary || trajectory == track) return FlyLow(world, bullet);
    // These do not move step by step. They wait for their end time, and then a lobbed bullet
    // explodes at its destination.
    if (world.now < bullet.endsAt) return true;
    if (trajectory == instant_rectangle)
        Strike(world, bullet, {.position = bullet.destination});
    else
        Explode(world, bullet, bullet.destination);
    return false;
}

}  // namespace

void FireDueVolleys(World& world) {
    // Searched anew each time: a volley may kill a caster, whose own are then withdrawn.
    for (;;) {
        const auto due =
            std::ranges::find_if(world.volleys, [&](const Volley& volley) { return volley.dueAt <= world.now; });
        if (due == world.volleys.end()) return;
        // Copied before the erase, which destroys the original. Fire may also change the list
        // through the deaths it causes.
        const Volley volley = *due;
        world.volleys.erase(due);
        if (const Unit* const caster = world.Find(volley.casterId)) Fire(world, *caster, volley);
    }
}

void FlyBullets(World& world) {
    for (auto bullet = world.bullets.begin(); bullet != world.bullets.end();)
        bullet = Fly(world, *bullet) ? std::next(bullet) : world.bullets.erase(bullet);
}

}  // namespace server::battle
