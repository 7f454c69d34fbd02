/*
 * Shows one tank in battle: a spine model whose body and muzzle turn separately, a board over it,
 * buff effects and wheel prints. Create loads model and layout; entering a scene starts the timers
 * for aiming and prints, and leaving it stops them. OnTimer sorts the ticks by id into aiming, one
 * step of a turn or a new print. Targets and states are looked up afresh by object id and not kept
 * here. LoadModel does the checking and Wear the replacing, so a failed change of model leaves the
 * old one whole.
 */
#include "Module/Component/Tank.h"

#include <utility>

#include "API/ICore.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IFsm.h"
#include "Public/Geometry.h"
#include "Public/Numbers.h"
#include "engine/base/Immortal.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/Layout.h"

namespace game {
namespace {

constexpr int kAimTimer = 18;
constexpr int kTurnTimer = 19;
constexpr int kWheelPrintTimer = 20;
constexpr long long kAimIntervalMs = 16;
constexpr long long kTurnIntervalMs = 20;
// Ten steps 20 ms apart make a turn last about 200 ms, whatever its angle.
constexpr int kTurnSteps = 10;
constexpr long long kWheelPrintIntervalMs = 150;
// With one print every 150 ms, five are laid within these 0.75 s; kWheelPrintsKept follows from
// both values and must change with them.
constexpr float kWheelPrintSeconds = 0.75f;
/// As many as can be fading at once, and one more.
constexpr std::size_t kWheelPrintsKept = 6;
constexpr int kModelZ = 2000;
constexpr int kFullTurn = 360;

struct AimedMarker {
    engine::Ref<ISpine> animation;
};

/// From 1 to 360.
int Normalised(int degrees) {
    // The remainder keeps the sign of its operand, so -90 becomes -90 + 360 = 270, while 450
    // becomes 90.
    return degrees % kFullTurn + (degrees <= 0 ? kFullTurn : 0);
}

engine::Ref<ISpine> PlayingOnce(engine::Ref<ISpine> effect) {
    if (effect) {
        effect->LoadAction("default", false, true);
        effect->ReleaseWhenCompleted();
    }
    return effect;
}

}  // namespace

// Null when the model, the layout or a part of the board is lacking; the half-built tank then goes
// with the local reference.
engine::Ref<Tank> Tank::Create(long long objectId, int tankId, int skinId) {
    const engine::Ref<Tank> tank = new Tank(objectId);
    return tank->init(tankId, skinId) ? tank : nullptr;
}

// The model is loaded first because the board needs its config, and worn last because Wear needs
// m_modelHolder.
bool Tank::init(int tankId, int skinId) {
    Model model = LoadModel(tankId, skinId);
    if (!model.animation) return false;
    const engine::Ref<engine::Node> layout = engine::loadLayout(g_core->GetCSBRoot() + "tank.csb");
    m_modelHolder = layout ? layout->child("node_tank") : nullptr;
    if (!TCHECK(m_modelHolder) || !m_board.Build(*layout, *model.config)) return false;

    layout->setAnchor(engine::kCentre);
    addChild(layout);
    Wear(std::move(model));
    return true;
}

// Gives a complete model or an empty one. Callers test only the animation, and the other methods
// use both bones without a check, so a model lacking a bone must not get out.
Tank::Model Tank::LoadModel(int tankId, int skinId) {
    const oTankConfig* config = g_config->GetAllTankInfo().GetTank(tankId);
    if (!TCHECK(config, "cant find tank config id : %d", tankId)) return {};
    // The default skin has no record to look up, so a null skin is accepted for that id alone.
    const oSkinConfig* skin = skinId == kDefaultSkin ? nullptr : g_config->GetAllSkinInfo().GetSkinById(skinId);
    if (!TCHECK(skin || skinId == kDefaultSkin, "cant find tank %d's oSkinConfig id : %d", tankId, skinId)) return {};

    const engine::Ref<ISpine> animation = g_resource->Load(static_cast<int>(config->resource)).Spine();
    if (!TCHECK(animation)) return {};
    animation->LoadSkin(skin ? skin->skin_name : "default_skin");
    const Model model{config, animation, animation->FindBone("body"), animation->FindBone("muzzle")};
    return TCHECK(model.body && model.muzzle) ? model : Model();
}

void Tank::Wear(Model model) {
    // The angles are taken from the old bones before the old animation is let go, so a tank that
    // changes its model in battle keeps its heading. The very first model starts at 0.
    model.body->setRotation(m_model.body ? m_model.body->rotation() : 0);
    model.muzzle->setRotation(m_model.muzzle ? m_model.muzzle->rotation() : 0);
    if (m_model.animation) m_model.animation->removeFromParent();
    m_model = std::move(model);
    m_wheelPrints.clear();  // the prints of another tank may look otherwise
    m_modelHolder->addChild(m_model.animation, kModelZ);
    LoadAnimation(eTankAnimation::Move);
}

void Tank::ChangeTankView(long long tankId, long long skinId) {
    Model model = LoadModel(static_cast<int>(tankId), static_cast<int>(skinId));
    if (model.animation) Wear(std::move(model));
}

void Tank::SetSkin(long long skinId) {
    m_model.animation->LoadSkin(std::to_string(skinId));
}

void Tank::onEnter() {
    g_core->StartTimer(this, kAimTimer, 0, tcore::kUnlimited, kAimIntervalMs);
    g_core->StartTimer(this, kWheelPrintTimer, 0, tcore::kUnlimited, kWheelPrintIntervalMs);
}

void Tank::onExit() {
    g_core->KillTimer(this, kAimTimer);
    // The timer is addressed with the step it was started with, so m_turnStep must hold the value
    // of the running turn.
    g_core->KillTimer(this, kTurnTimer, m_turnStep);
    g_core->KillTimer(this, kWheelPrintTimer);
}

void Tank::OnTimer(tcore::ICore*, int id, const tcore::IContext& context, long long) {
    if (id == kAimTimer && !m_muzzleLocked) Aim();
    // The context carries m_turnStep from Rotate: the signed degrees of one step.
    if (id == kTurnTimer) m_model.body->setRotation(m_model.body->rotation() + static_cast<float>(context.Int()));
    if (id == kWheelPrintTimer && g_config->GetHighProformance()) LayWheelPrint();
}

void Tank::LoadAnimation(eTankAnimation animation) {
    switch (animation) {
        case eTankAnimation::Move: return m_model.animation->LoadAction("move", true, true);
        case eTankAnimation::Fire: return m_model.animation->LoadAction("fire", false, true);
        // Death and Relive are put on the map at the tank's present position, apart from this
        // node, whereas LevelUp becomes a child and moves with the tank.
        case eTankAnimation::Death:
            return ShowOnMap(PlayingOnce(g_resource->Load(m_model.config->dead_effect).Spine()), position(),
                             kOverTanksZ);
        case eTankAnimation::Relive:
            return ShowOnMap(PlayingOnce(g_resource->LoadSpine("spine/effect/relive")), position(), kOverTanksZ);
        case eTankAnimation::LevelUp:
            return addChild(PlayingOnce(g_resource->LoadSpine("spine/effect/level_up")), kOverTanksZ);
    }
}

void Tank::StopAnimation(eTankAnimation animation) {
    if (animation == eTankAnimation::Move) m_model.animation->StopAction("move");
}

void Tank::Rotate(int degrees) {
    // Only leaving the scene kills the turn's timer, so a view that is not in one must not start it.
    if (m_objectId == HostId() || !isRunning()) return m_model.body->setRotation(static_cast<float>(degrees));

    // The turn takes the shorter way. From 350 to 10 the difference is -340, normalised to 20;
    // from 10 to 350 it is 340, which the next line makes -20.
    int turn = Normalised(tools::ToInt(static_cast<float>(Normalised(degrees)) - m_model.body->rotation()));
    if (turn >= kFullTurn / 2) turn -= kFullTurn;
    // Must precede the change of m_turnStep, since the turn still running was started with the old
    // value. The new turn then begins from wherever the body stands.
    g_core->KillTimer(this, kTurnTimer, m_turnStep);
    m_turnStep = turn / kTurnSteps;
    g_core->StartTimer(this, kTurnTimer, 0, kTurnSteps, kTurnIntervalMs, m_turnStep);
}

int Tank::GetAngle() const {
    return tools::ToInt(m_model.body->rotation());
}

int Tank::GetMuzzleAngle() const {
    return tools::ToInt(m_model.muzzle->rotation());
}

void Tank::SetMuzzleAngle(int degrees) {
    m_model.muzzle->setRotation(static_cast<float>(degrees));
}

void Tank::Aim() {
    const IObject* object = g_dccenter->FindObject(m_objectId);
    // A dead or unknown tank keeps its last muzzle angle.
    if (!object || g_fsm->CurrentState(m_objectId) == kStateDeath) return;
    const IObject* target = FindTank(object->GetAttrInt64(dc::player::target_id));
    // Without a target the gun lines up with the body.
    if (!target) return SetMuzzleAngle(Normalised(GetAngle()));
    const engine::Vec2 from = PositionOf(object);
    SetMuzzleAngle(Normalised(tools::ToInt(tools::geometry::GetDirection(from, AimPoint(from, *target)))));
}

engine::Vec2 Tank::AimPoint(engine::Vec2 from, const IObject& target) const {
    const engine::Vec2 present = PositionOf(&target);
    const float bulletSpeed = m_model.config->attack_bullet_speed;
    // Aiming ahead makes sense only for a target on the move; the test of bulletSpeed also keeps
    // the division below from zero.
    if (!m_model.config->lead_target || bulletSpeed <= 0 || g_fsm->CurrentState(target.GetID()) != kStateMove) {
        return present;
    }
    // The way the target covers while the bullet flies. With target speed 100, distance 400 and
    // bullet speed 800, the flight takes 0.5 and the lead is 50. The flight is reckoned to the
    // present position, so the result is an estimate.
    const float lead = target.GetAttrFloat(dc::player::speed) * from.distanceTo(present) / bulletSpeed;
    return tools::geometry::GetTargetPos(present, target.GetAttrInt(dc::player::angle), tools::Finite(lead));
}

void Tank::ForgetAimedMarker() {
    // The shared slot is emptied as well, so the next BeAimed loads a new marker.
    if (engine::Ref<ISpine> marker = std::exchange(engine::immortal<AimedMarker>().animation, nullptr)) {
        marker->removeFromParent();
    }
}

void Tank::BeAimed() {
    engine::Ref<ISpine>& marker = engine::immortal<AimedMarker>().animation;
    // Loaded at first use; a failed load leaves the slot null, and the next call tries again.
    if (!marker) {
        marker = g_resource->LoadSpine("spine/effect/tank_aimed");
        if (marker) marker->LoadAction("default", true, true);
    }
    addChild(marker);
}

void Tank::CancelBeAimed() {
    // Takes the marker off whichever tank carries it, but keeps it loaded for the next target.
    if (ISpine* marker = engine::immortal<AimedMarker>().animation) marker->removeFromParent();
}

void Tank::InsertBuff(int buffId) {
    const oBuffConfig* config = g_config->GetAllBuffInfo().Find(buffId);
    if (!config || config->effect == kNoResource) return;
    const engine::Ref<engine::Node> effect = g_resource->Load(config->effect).node;
    if (!effect) return;
    addChild(effect, kOverTanksZ);
    m_buffEffects.emplace(buffId, effect);
}

void Tank::RemoveBuff(int buffId) {
    // A buff without an effect was never entered, so extract gives an empty handle and nothing
    // happens.
    if (const auto effect = m_buffEffects.extract(buffId)) effect.mapped()->removeFromParent();
}

// A tank lays a print several times a second for as long as it lives, so it lays its own few again and again.
void Tank::LayWheelPrint() {
    if (m_wheelPrints.size() < kWheelPrintsKept) {
        const engine::Ref<engine::Node> node = g_resource->Load(m_model.config->wheel_print).node;
        if (!TCHECK(node)) return;
        m_wheelPrints.push_back({node, engine::action::sequence({engine::action::fadeOut(kWheelPrintSeconds),
                                                                 engine::action::removeSelf()})});
    }
    // Once six are kept, the counter goes round them: on a new tank the seventh print has index 6
    // % 6 = 0, the oldest.
    const WheelPrint& print = m_wheelPrints[m_nextWheelPrint++ % m_wheelPrints.size()];
    print.node->removeFromParent();  // still fading when the timer has caught up after a long frame
    print.node->setRotation(-m_model.body->rotation());
    // The previous fade left the node transparent, so without this a print laid again would not be
    // seen.
    print.node->setOpacity(opacity());
    print.node->runAction(print.fade);
    ShowOnMap(print.node, position(), kWheelPrintZ);
}

}  // namespace game
