/*
 * Connects skill buttons to the press handling and plays out the server's answers to casts. A
 * button is bound when the interface creates it, and its press sends the request. The answer then
 * comes back here, where the host is charged, the caster's gun locked, the configured views shown
 * and the caster placed. Timers later remove the effects and free the guns, finding them again
 * through the key or id in the timer's context.
 */
#include "Module/Skill/Skill.h"

#include <utility>

#include "API/ICore.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IMatrix.h"
#include "Module/Interface/IResource.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Numbers.h"
#include "engine/base/Clock.h"
#include "engine/scene/TileMap.h"

namespace game {
namespace {

constexpr int kEffectTimer = 23;
constexpr int kGunLockTimer = 26;

/// The "type" of a skill view.
enum ViewPlace { kOnMap = 0, kOnCaster = 1, kOnReceivers = 2 };

ITank* ViewOf(long long id) {
    const IObject* tank = g_dccenter->FindObject(id);
    return tank ? tank->GetView<ITank>() : nullptr;
}

// Runs for the host's own casts only: it restarts the button's cooldown if that button exists, and
// takes the energy left from the server rather than computing it here.
void ChargeHost(const IObject& host, ITank& view, const oSERVER_CAST_SKILL_AWS& answer) {
    if (IJoyButton* button = g_component->QueryJoyButton(answer.skill_id())) button->FlushCD();
    g_gamedata->SetEnergy(answer.energy());
    view.SetEnergy(tools::Percent(answer.energy(), host.GetAttrInt(dc::player::max_energy)));
    g_core->PushEvent(EVENT_CAST_SKILL_SUCCESS, answer.skill_id());
}

void PlaceCaster(IObject& caster, ITank& view, const oSkillConfig& config, engine::Vec2 position) {
    // Only a skill that moves its caster rewrites the object's position and move time; the matrix
    // and the view are set to the server's position in either case.
    if (config.move != 0) {
        SetPosition(&caster, position);
        caster.SetAttrInt64(dc::player::movetick, engine::wallClockMs());
    }
    g_matrix->MoveTo(caster.GetID(), position.x, position.y);
    view.setPosition(position);
}

}  // namespace

bool Skill::Initialize(tcore::ICore*) {
    g_skill = this;
    return true;
}

bool Skill::Launch(tcore::ICore* core) {
    // Building the press loads its pictures, so it waits for the launch. It has to precede the
    // registrations below, whose handlers use m_press without checking it.
    m_press.emplace();
    core->RegisterEvent(EVENT_GAME_UI_CREATE_SKILL_BTN, HANDLER(Skill::On_game_ui_create_skill_btn));
    g_connection->Register(SERVER_CAST_SKILL_AWS, HANDLER(Skill::OnSERVER_CAST_SKILL_AWS));
    core->RegisterEvent(EVENT_WAR_START, HANDLER(Skill::on_war_start));
    return true;
}

void Skill::On_game_ui_create_skill_btn(tcore::ICore*, IJoyButton* button) {
    if (TCHECK(button)) m_press->Bind(*button);
}

void Skill::on_war_start(tcore::ICore*) {
    m_press->OnWarStart();
}

void Skill::OnSERVER_CAST_SKILL_AWS(tcore::ICore*, ISession*, const oSERVER_CAST_SKILL_AWS& answer) {
    ITank* view = ViewOf(answer.caster());
    if (!view) return;
    // A refused cast frees the gun that the press may have locked, and moves the end of the shared
    // cooldown to the present.
    if (answer.code() != ERROR_NO_ERROR) {
        view->LockMuzzle(false);
        return g_gamedata->SetSkillPublicCD(engine::wallClockMs());
    }

    // Cannot be null here, since ViewOf has just found the same object.
    IObject& caster = *g_dccenter->FindObject(answer.caster());
    // Comes before the config lookup, so the host's energy is updated even when the skill is
    // unknown here.
    if (IsHost(&caster)) ChargeHost(caster, *view, answer);
    const oSkillConfig* config = g_config->GetAllSkillConfig().GetSkillConfig(answer.skill_id());
    if (!TCHECK(config)) return;
    view->SetMuzzleAngle(answer.turret_angle());
    LockGun(caster, *view, config->lock_time);
    for (const auto id : config->views) {
        const oSkillViewConfig* shown = g_config->GetAllSkillView().Find(id);
        if (TCHECK(shown)) ShowView(*shown, answer, *view);
    }
    PlaceCaster(caster, *view, *config, ToPoint(answer.tank_position()));
    // Played after PlaceCaster, so a skill that moves its caster sounds where the tank arrives.
    if (config->sound != kNoName) PlayEffectAt("audio/" + config->sound, PositionOf(&caster));
}

void Skill::LockGun(const IObject& caster, ITank& view, int lockMs) {
    view.LockMuzzle(lockMs > 0);
    if (lockMs <= 0) return;
    // A new lock replaces the old one for the same caster. With a 500 ms lock at time 0 and a 300
    // ms lock at time 400, the gun is freed at 700; the first timer would have freed it at 500.
    // The caster's id keeps the locks of different tanks apart.
    g_core->KillTimer(this, kGunLockTimer, caster.GetID());
    g_core->StartTimer(this, kGunLockTimer, lockMs, 1, lockMs, caster.GetID());
    if (IsHost(&caster)) g_gamedata->SetSkillPublicCD(engine::wallClockMs() + lockMs);
}

void Skill::ShowView(const oSkillViewConfig& config, const oSERVER_CAST_SKILL_AWS& answer, ITank& casterView) {
    const auto act = [&config](ITank& view) {
        view.GetAnimation()->LoadAction(config.action, false, config.track_clean);
    };
    switch (config.type) {
        case kOnMap: ShowEffect(config, CurrentMap(), ToPoint(answer.position())); break;
        case kOnCaster:
            if (ShowEffect(config, &casterView) && config.action != kNoName) act(casterView);
            break;
        case kOnReceivers:
            for (const long long id : answer.recver()) {
                ITank* view = ViewOf(id);
                // A receiver without a view is skipped alone, but an effect that cannot be built
                // ends the loop, as the same resource would be loaded for the others.
                if (!TCHECK(view)) continue;
                if (!ShowEffect(config, view)) break;
                if (!config.action.empty()) act(*view);
            }
            break;
        default: TFAIL();
    }
}

bool Skill::ShowEffect(const oSkillViewConfig& config, engine::Node* parent, engine::Vec2 position) {
    // Having no effect counts as success, so the caller still plays the view's action.
    if (config.resourceid == kNoResource) return true;
    const engine::Ref<engine::Node> effect = g_resource->Load(static_cast<int>(config.resourceid)).node;
    if (!TCHECK(effect && parent)) return false;
    effect->setPosition(position);
    parent->addChild(effect);

    const engine::Node* key = effect;
    const long long lifeMs = config.recover_time;
    // The map's reference keeps the node alive until its timer fires, even if its parent goes
    // first. Its address therefore cannot pass to another effect while it serves as the key.
    m_effects.emplace(key, effect);
    g_core->StartTimer(this, kEffectTimer, lifeMs, 1, lifeMs, tcore::IContext::Of(key));
    return true;
}

void Skill::OnTimer(tcore::ICore*, int id, const tcore::IContext& context, long long) {
    if (id == kEffectTimer) {
        if (const auto effect = m_effects.extract(context.As<const engine::Node*>())) {
            effect.mapped()->removeFromParent();
        }
    } else if (id == kGunLockTimer) {
        // The tank is looked up again by id, because it may have left the battle during the lock.
        if (ITank* view = ViewOf(context.Value())) view->LockMuzzle(false);
    }
}

}  // namespace game
