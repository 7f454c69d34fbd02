/*
 * Creates, flies and removes the bullets that the server announces. A fire push becomes an object
 * listed in its battle's bullet table, with a view and a flight: either one curve action on the
 * view, or a timer that advances the stored position, joined by a second one that turns a homing
 * bullet. A hit push moves the bullet to the server's point, may recover it, destroys map cells
 * and passes the damage on to ApplyDamage. The timers carry only the bullet's id and look the
 * object up on every tick.
 */
#include "Module/Bullet/Bullet.h"

#include <numbers>

#include "API/ICore.h"
#include "Module/Bullet/Hits.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/IMap.h"
#include "Module/Interface/IResource.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Geometry.h"
#include "Public/Numbers.h"
#include "engine/base/Clock.h"
#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

constexpr int kAdvanceTimer = 15;
constexpr int kHomingTimer = 16;
// From its first correction on, a homing bullet advances at this interval instead of the
// configured exam_interval.
constexpr long long kHomingAdvanceMs = 33;
/// A homing bullet's view has finished turning this long before its next correction.
constexpr long long kTurnMarginMs = 10;
/// How far the control points of a curve may lie from its start, on each axis.
constexpr int kCurveSpread = 200;
constexpr float kTrailRotation = 90;
constexpr int kTraceZ = 10000;
constexpr float kTraceScale = 20;
constexpr int kFullTurn = 360;

float Seconds(long long ms) {
    return static_cast<float>(ms) / 1000;
}

IObject* FindBullet(long long id) {
    return FindOfKind(id, dc::bullet::kKind);
}

const oBulletConfig* FindConfig(long long id) {
    const oBulletConfig* config = g_config->GetAllBulletInfo().Find(id);
    return TCHECK(config) ? config : nullptr;
}

const oBulletConfig* ConfigOf(const IObject& bullet) {
    return FindConfig(bullet.GetAttrInt64(dc::bullet::config_id));
}

engine::Vec2 PlaceOf(const IObject& bullet) {
    return {bullet.GetAttrFloat(dc::bullet::x), bullet.GetAttrFloat(dc::bullet::y)};
}

void SetPlace(IObject& bullet, engine::Vec2 place) {
    bullet.SetAttrFloat(dc::bullet::x, place.x);
    bullet.SetAttrFloat(dc::bullet::y, place.y);
}

IObject* CreateBullet(const oSERVER_FIRE_PUSH& push) {
    const IObject* caster = FindTank(push.caster());
    // The caster must be known, the bullet id unused and the battle's table present before
    // anything is created, so a refused push leaves nothing behind.
    if (!TCHECK(caster && !g_dccenter->FindObject(push.bullet_id()))) return nullptr;
    const IObject* battle = FindOfKind(caster->GetAttrInt64(dc::player::battleid), dc::battle::kKind);
    ITable* bullets = battle ? battle->FindTable(dc::battle::kBulletTable) : nullptr;
    if (!TCHECK(bullets)) return nullptr;
    IObject* bullet = g_dccenter->CreateObjectByID(dc::bullet::kKind, push.bullet_id());
    if (!TCHECK(bullet)) return nullptr;

    bullets->AddRowKeyInt64(push.bullet_id());
    const engine::Vec2 end = ToPoint(push.end_position());
    bullet->SetAttrInt64(dc::bullet::config_id, push.bullet_config_id());
    bullet->SetAttrInt64(dc::bullet::caster, push.caster());
    bullet->SetAttrInt64(dc::bullet::target, push.target());
    SetPlace(*bullet, ToPoint(push.position()));
    bullet->SetAttrInt64(dc::bullet::angle, push.angle());
    bullet->SetAttrFloat(dc::bullet::end_x, end.x);
    bullet->SetAttrFloat(dc::bullet::end_y, end.y);
    // The first Advance measures its elapsed time from this moment.
    bullet->SetAttrInt64(dc::bullet::last_tick, engine::wallClockMs());
    return bullet;
}

void CreateView(IObject& bullet, const oBulletConfig& config) {
    if (config.res == kNoResource) return;
    const engine::Ref<engine::Node> view = g_resource->Load(config.res).node;
    if (!view) return;
    if (const auto trail =
            config.trailing_effect == kNoResource ? nullptr : g_resource->Load(config.trailing_effect).node) {
        trail->setPosition({0, view->size().width / 2});
        trail->setAnchor(engine::kCentre);
        trail->setRotation(kTrailRotation);
        view->addChild(trail);
    }
    // Stored angles grow counterclockwise while the node's rotation runs the other way, hence the
    // minus sign here and in Home.
    view->setRotation(-static_cast<float>(bullet.GetAttrInt(dc::bullet::angle)));
    ShowOnMap(view, PlaceOf(bullet));
    bullet.SetViewNode(view);
}

// The distance comes from the time that really passed, not from the timer's interval, so late
// ticks do not slow the bullet: a speed of 600 over 33 ms gives 19.8. Without a configuration the
// distance is 0, but last_tick still moves on.
void Advance(IObject& bullet, long long nowMs) {
    const long long elapsed = nowMs - bullet.GetAttrInt64(dc::bullet::last_tick);
    if (elapsed == 0) return;
    const oBulletConfig* config = ConfigOf(bullet);
    const float distance = config ? static_cast<float>(config->speed) * Seconds(elapsed) : 0;
    const engine::Vec2 place =
        tools::geometry::GetTargetPos(PlaceOf(bullet), bullet.GetAttrInt(dc::bullet::angle), distance);
    bullet.SetAttrInt64(dc::bullet::last_tick, nowMs);
    SetPlace(bullet, place);
    if (engine::Node* view = bullet.GetViewNode()) view->setPosition(place);
}

/// From 0 to 359.
int WithinTurn(long long degrees) {
    // The remainder of a negative number is negative, so a full turn is added before the second
    // one: -30 becomes 330, and 725 becomes 5.
    return static_cast<int>((degrees % kFullTurn + kFullTurn) % kFullTurn);
}

/// Unlike the truncated `GetDirection`, it rounds towards the positive x axis from both sides.
int HomingDirection(engine::Vec2 from, engine::Vec2 to) {
    if (from.x == to.x) return tools::ToInt(tools::geometry::GetDirection(from, to));
    return WithinTurn(tools::ToInt(std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>));
}

// Turns by at most one step along the shorter way round; current and desired must both lie within
// 0 to 359. From 350 to 10 with step 5 the gap is 340, more than half a turn, so although desired
// is smaller the turn is counterclockwise and gives 355. A gap no larger than the step ends
// exactly on desired.
int TurnTowards(long long current, int desired, int step) {
    const long long gap = std::abs(desired - current);
    if (gap <= step) return desired;
    const bool counterClockwise = (desired > current) == (gap <= kFullTurn / 2);
    return WithinTurn(counterClockwise ? current + step : current - step);
}

}  // namespace

bool Bullet::Initialize(tcore::ICore*) {
    g_bullet = this;
    return true;
}

bool Bullet::Launch(tcore::ICore*) {
    g_connection->Register(SERVER_FIRE_PUSH, HANDLER(Bullet::OnSERVER_FIRE_PUSH));
    g_connection->Register(SERVER_BULLET_HIT_PUSH, HANDLER(Bullet::OnSERVER_BULLET_HIT_PUSH));
    g_connection->Register(SERVER_TRACE_TEST, HANDLER(Bullet::OnSERVER_TRACE_TEST));
    return true;
}

void Bullet::OnSERVER_FIRE_PUSH(tcore::ICore*, ISession*, const oSERVER_FIRE_PUSH& push) {
    if (push.code() != ERROR_NO_ERROR) return;
    IObject* bullet = CreateBullet(push);
    const oBulletConfig* config = bullet ? ConfigOf(*bullet) : nullptr;
    if (!config) return;
    bullet->SetAttrFloat(dc::bullet::speed, static_cast<float>(config->speed));
    CreateView(*bullet, *config);
    StartFlight(*bullet, *config, push);
}

// A curved bullet is flown by its view alone: no timer runs, and its stored position stays at the
// start until a hit push sets it. The others need a positive exam_interval to advance, and homing
// also needs a target and a positive correction interval.
void Bullet::StartFlight(const IObject& bullet, const oBulletConfig& config, const oSERVER_FIRE_PUSH& push) {
    if (config.trajectory == eBulletType::bessel) {
        engine::Node* view = bullet.GetViewNode();
        if (!view) return;
        const engine::Vec2 bend{kCurveSpread - m_random.Below(2 * kCurveSpread),
                                kCurveSpread - m_random.Below(2 * kCurveSpread)};
        // The curve is relative to the view's own place, so the end is passed as an offset and
        // ttl, in milliseconds, as seconds.
        const engine::Vec2 way = ToPoint(push.end_position()) - PlaceOf(bullet);
        return view->runAction(engine::action::bezierBy(Seconds(push.ttl()), bend, bend, way));
    }

    const long long id = bullet.GetID();
    if (config.exam_interval > 0) {
        g_core->StartTimer(this, kAdvanceTimer, config.exam_interval, tcore::kUnlimited, config.exam_interval, id);
    }
    if (config.trajectory == eBulletType::track && push.target() != 0 && config.trace_inteval > 0) {
        g_core->StartTimer(this, kHomingTimer, config.track_delay, tcore::kUnlimited, config.trace_inteval, id);
    }
}

void Bullet::OnTimer(tcore::ICore*, int id, const tcore::IContext& context, long long nowMs) {
    IObject* bullet = FindBullet(context.Value());
    // The object may be gone while a timer still fires; both timers of that id are then ended.
    if (!bullet) {
        TCHECK(id != kHomingTimer);
        return KillTimers(context.Value());
    }
    if (id == kAdvanceTimer) Advance(*bullet, nowMs);
    if (id == kHomingTimer) Home(*bullet, nowMs);
}

// One correction of the course. When the target is gone or dead, only the homing timer ends and
// the bullet flies straight on under its advance timer.
void Bullet::Home(IObject& bullet, long long nowMs) {
    const oBulletConfig* config = ConfigOf(bullet);
    if (!config) return;
    const long long id = bullet.GetID();
    const IObject* prey = FindTank(bullet.GetAttrInt64(dc::bullet::target));
    if (!prey || g_fsm->CurrentState(prey->GetID()) == kStateDeath) {
        bullet.SetAttrInt64(dc::bullet::target, 0);
        return g_core->KillTimer(this, kHomingTimer, id);
    }

    // The time since the last tick was flown at the old angle, so the bullet is advanced before it
    // turns. The new direction is then taken from where it is now.
    Advance(bullet, nowMs);
    const int angle = TurnTowards(WithinTurn(bullet.GetAttrInt64(dc::bullet::angle)),
                                  HomingDirection(PlaceOf(bullet), PositionOf(prey)), config->turning_angle);
    bullet.SetAttrInt64(dc::bullet::angle, angle);
    if (engine::Node* view = bullet.GetViewNode()) {
        // With corrections every 100 ms the turn takes 0.09 s, so it is over before the next one
        // starts.
        const float seconds = Seconds(config->trace_inteval - kTurnMarginMs);
        view->runAction(engine::action::rotateTo(seconds, -static_cast<float>(angle)));
    }
    // The position is already up to date, so the advance timer starts afresh from this correction.
    g_core->KillTimer(this, kAdvanceTimer, id);
    g_core->StartTimer(this, kAdvanceTimer, kHomingAdvanceMs, tcore::kUnlimited, kHomingAdvanceMs, id);
}

void Bullet::OnSERVER_BULLET_HIT_PUSH(tcore::ICore*, ISession*, const oSERVER_BULLET_HIT_PUSH& push) {
    if (const oBulletConfig* config = FindConfig(push.bullet_config_id())) ShowImpact(push, *config);
    if (IObject* bullet = push.bullet_id() != 0 ? FindBullet(push.bullet_id()) : nullptr) {
        // The place is corrected before recovery, because RecoverBullet shows the hit effect
        // wherever the bullet is stored.
        SetPlace(*bullet, ToPoint(push.position()));
        if (push.is_recover() != 0) RecoverBullet(push.bullet_id());
    }
    if (engine::TileMap* map = CurrentMap()) {
        for (const int cell : push.grids()) g_map->DestoryGridMap(cell, map);
    }
    // Works from the push alone, so it does not matter that the bullet may already be recovered.
    ApplyDamage(push);
}

// The effect comes first, while the object still holds its configuration id and place. The row,
// timers and view that refer to the bullet go next, and the object itself is given back last. An
// id of 0 means an attack without a bullet and is ignored.
void Bullet::RecoverBullet(long long id) {
    if (id == 0) return;
    IObject* bullet = FindBullet(id);
    if (!TCHECK(bullet)) return;
    if (const oBulletConfig* config = ConfigOf(*bullet)) ShowEffectOnce(config->hit_effect, PlaceOf(*bullet));

    ITable* bullets = BattleTable(dc::battle::kBulletTable);
    if (const IRow* row = TCHECK(bullets) ? bullets->FindRow(id) : nullptr) bullets->DelRowBySwap(*row);
    KillTimers(id);
    RemoveView(bullet);
    g_dccenter->Recove(bullet);
}

void Bullet::KillTimers(long long id) {
    g_core->KillTimer(this, kAdvanceTimer, id);
    g_core->KillTimer(this, kHomingTimer, id);
}

void Bullet::OnSERVER_TRACE_TEST(tcore::ICore*, ISession*, const oSERVER_TRACE_TEST& push) {
    const auto marker = engine::Sprite::load("trace.png");
    if (!marker) return;
    marker->setScale(kTraceScale);
    ShowOnMap(marker, ToPoint(push.pos()), kTraceZ);
}

}  // namespace game
