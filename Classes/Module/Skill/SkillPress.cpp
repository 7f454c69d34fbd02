/*
 * Follows one finger on a skill button from push to release and sends the cast request. The push
 * takes a first aim from the muzzle or the current target and shows the indicators for the skill's
 * type. Moves track the cancel area and, once the press counts as a drag, replace that aim with
 * the finger's. The release hides everything and either sends the aim held in m_aiming or gives
 * the cast up.
 */
#include "Module/Skill/SkillPress.h"

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/Config/BattleTables.h"
#include "Module/Interface/IAim.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/ITank.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Geometry.h"
#include "Public/Numbers.h"
#include "engine/base/Clock.h"

namespace game {
namespace {

/// A press is a tap until it has lasted this long and the finger has gone further than this from the button's centre.
constexpr long long kDragDelayMs = 100;
constexpr float kDragDistance = 50;

ITank* HostView() {
    const IObject* host = Host();
    return host ? host->GetView<ITank>() : nullptr;
}

// The angle is made a whole number first, so the result lies on a whole-number direction while the
// distance keeps its fraction.
engine::Vec2 Polar(float angle, float distance) {
    return tools::geometry::GetTargetPos({}, tools::ToInt(angle), distance);
}

}  // namespace

void SkillPress::Bind(IJoyButton& button) {
    // The callbacks keep this pointer, so the object must stay at its address for as long as a
    // bound button can call it.
    button.SetButtonCallBack(eBtEvent_Push, std::bind_front(&SkillPress::OnPushSkillBtn, this));
    button.SetButtonCallBack(eBtEvent_Move, std::bind_front(&SkillPress::OnMoveSkillBtn, this));
    button.SetButtonCallBack(eBtEvent_Release, std::bind_front(&SkillPress::OnReleaseSkillBtn, this));
    // A cancelled touch ends like a release and can still cast; only the cancel area and the
    // checks in the release handler prevent it.
    button.SetButtonCallBack(eBtEvent_Cancel, std::bind_front(&SkillPress::OnReleaseSkillBtn, this));
}

void SkillPress::OnWarStart() {
    m_indicators.PlaceCancelArea();
}

void SkillPress::OnPushSkillBtn(IJoyButton* button, eBtEvent, const btConfig& config, const ButtonTouch&) {
    ITank* view = HostView();
    // Only a move out of the cancel area clears its flag, so a press after a cancelled one starts inside it.
    m_aiming = {.pushTick = engine::wallClockMs(),
                .inCancelArea = m_aiming.inCancelArea,
                .angle = static_cast<float>(view ? view->GetMuzzleAngle() : 0)};
    m_indicators.ShowCancelMark(false);
    // Has to come before the indicators are shown, since they are placed from the offset and angle
    // it may set.
    AimAtTarget(*config.skill);
    if (!view) return;

    if (config.skill->type == eSkillType::range) {
        m_indicators.ShowArea(*view, *config.skill, m_aiming.offset);
        m_indicators.ShowHandle(*button);
    } else if (config.skill->type == eSkillType::direction) {
        m_indicators.ShowArrow(*view, *config.skill, m_aiming.angle);
        m_indicators.ShowHandle(*button);
        // Holds the gun for aiming. The release frees it if no request goes out; otherwise the
        // server's answer decides.
        view->LockMuzzle(true);
    }
}

void SkillPress::AimAtTarget(const oSkillConfig& config) {
    const IObject* host = Host();
    const IObject* enemy = host ? g_aim->GetTarget() : nullptr;
    if (!enemy) return;
    const engine::Vec2 offset = PositionOf(enemy) - PositionOf(host);
    // The range itself is excluded: with a cast range of 500, an enemy at offset (300, 400) is
    // exactly 500 away and leaves the aim as it was, while one at (300, 399) is taken.
    if (offset.length() < static_cast<float>(config.cast_range)) {
        m_aiming.angle = tools::geometry::GetDirection({}, offset);
        m_aiming.offset = offset;
    }
}

void SkillPress::OnMoveSkillBtn(IJoyButton*, eBtEvent, const btConfig& config, const ButtonTouch& touch) {
    if (m_indicators.IsInCancelArea(touch.point, m_aiming.inCancelArea) != m_aiming.inCancelArea) {
        m_aiming.inCancelArea = !m_aiming.inCancelArea;
        m_indicators.ShowCancelMark(m_aiming.inCancelArea);
    }
    if (engine::wallClockMs() - m_aiming.pushTick < kDragDelayMs) return;
    // Once set, this holds until the next push. A finger 60 away at 80 ms is still a tap and at
    // 120 ms a drag, and it goes on aiming even if it returns to 10.
    if (touch.distance > kDragDistance) m_aiming.dragged = true;
    if (m_aiming.dragged) AimByDrag(*config.skill, touch);
}

void SkillPress::AimByDrag(const oSkillConfig& config, const ButtonTouch& touch) {
    m_aiming.angle = touch.angle;
    if (!Host()) return;
    const float reach = std::min(touch.distance, m_indicators.TouchRadius());
    if (config.type == eSkillType::target) {
        g_aim->GetTarget();  // picks one when there is none
    } else if (config.type == eSkillType::range) {
        // The finger's share of the handle's travel becomes the same share of the cast range. With
        // a touch radius of 80 and a range of 500, a finger at 40 aims 250 away, and one at 120 is
        // held to 80 and aims 500 away.
        const double share = tools::Ratio(reach, m_indicators.TouchRadius());
        m_aiming.offset = Polar(touch.angle, static_cast<float>(share * config.cast_range));
        m_indicators.MoveHandle(Polar(touch.angle, reach));
        m_indicators.MoveArea(m_aiming.offset);
    } else if (config.type == eSkillType::direction) {
        m_indicators.MoveHandle(Polar(touch.angle, reach));
        m_indicators.TurnArrow(touch.angle);
        if (ITank* view = HostView()) view->SetMuzzleAngle(tools::ToInt(touch.angle));
    }
}

void SkillPress::OnReleaseSkillBtn(IJoyButton*, eBtEvent, const btConfig& config, const ButtonTouch&) {
    m_indicators.HideAll();
    ITank* view = HostView();
    if (!view) return;
    const bool requested =
        !m_aiming.inCancelArea && g_fsm->CurrentState(HostId()) != kStateDeath && RequestCast(*config.skill, *view);
    // Otherwise the server's answer frees the gun.
    if (!requested && config.skill->type == eSkillType::direction) view->LockMuzzle(false);
}

bool SkillPress::RequestCast(const oSkillConfig& config, const ITank& view) const {
    oCLIENT_CAST_SKILL_REQ request;
    request.set_skill_id(static_cast<int>(config.skill_id));
    request.set_turret_angle(view.GetMuzzleAngle());
    request.set_body_angle(view.GetAngle());
    switch (config.type) {
        case eSkillType::target: {
            const IObject* enemy = g_aim->GetTarget();
            // Leaves before the cooldown is touched, so a press without a target costs nothing.
            if (!enemy) return false;
            request.set_target(enemy->GetID());
            break;
        }
        case eSkillType::range: {
            // The offset is added to the host's position at release, so the spot travels with the
            // tank during the press: a host at (1000, 200) with offset (250, 0) casts at (1250,
            // 200). The host exists, as the caller already has its view.
            const engine::Vec2 spot = PositionOf(Host()) + m_aiming.offset;
            request.mutable_position()->set_x(spot.x);
            request.mutable_position()->set_y(spot.y);
            break;
        }
        // Overrides the muzzle angle set above with the aimed one.
        case eSkillType::direction: request.set_turret_angle(tools::ToInt(m_aiming.angle)); break;
        case eSkillType::passive: return false;
        default: break;
    }
    // The shared cooldown starts with the request instead of waiting for the answer, which later
    // sets it again for a positive lock time or ends it on a refusal.
    g_gamedata->SetSkillPublicCD(engine::wallClockMs() + config.lock_time);
    return g_connection->Send(eSession_Battle, CLIENT_CAST_SKILL_REQ, request);
}

}  // namespace game
