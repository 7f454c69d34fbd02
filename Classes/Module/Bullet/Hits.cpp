/*
 * Turns a hit push into what the player sees and into lost hit points. ShowImpact plays the sound
 * and the effects of the attack as a whole. ApplyDamage goes through the victims, floats a word or
 * number over each and takes the damage from the shield first, then from the hit points. Reflected
 * damage goes to the shooter at the end. Tanks that cannot be found are passed over.
 */
#include "Module/Bullet/Hits.h"

#include <string>

#include "Module/Common/BattleObjects.h"
#include "Module/Common/FlyWord.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/Config/BattleTables.h"
#include "Module/Interface/IResource.h"
#include "Module/Interface/ITank.h"
#include "Proto/Game.pb.h"
#include "Public/Numbers.h"

namespace game {
namespace {

// Compared with hit_effect_type from the configuration, so the numbers must match that data; other
// values show no effect.
enum HitEffectPlace { kAtHitPoint = 0, kOnEachVictim = 1 };

constexpr engine::Color kDamageColor{255, 0, 0};
constexpr int kPlainFontSize = 48;
constexpr int kSpecialFontSize = 72;

struct SpecialHit {
    eDamageType type;
    const char* word;
    bool showsDamage = true;
};

constexpr SpecialHit kSpecialHits[] = {{eDamageType::breakdown, "Puncture"},
                                       {eDamageType::thump, "Thump"},
                                       {eDamageType::crit, "Crit"},
                                       {eDamageType::avoid, "Missing", false},
                                       {eDamageType::snipe, "Snipe"}};

// The bolt runs from the shooter to the first victim only, and needs both tanks to be present.
void ShowLightning(const oSERVER_BULLET_HIT_PUSH& push, int resourceId) {
    const IObject* caster = FindTank(push.caster());
    const IObject* victim = push.target().empty() ? nullptr : FindTank(push.target(0).target());
    if (!caster || !victim || resourceId == kNoResource) return;
    const auto bolt = g_resource->Load(resourceId, {PositionOf(caster), PositionOf(victim)}).node;
    if (bolt) ShowOnMap(bolt, bolt->position());
}

void ShowInstantEffects(const oSERVER_BULLET_HIT_PUSH& push, const oBulletConfig& config) {
    if (config.hit_effect_type == kAtHitPoint) ShowEffectOnce(config.hit_effect, ToPoint(push.position()));
    if (config.hit_effect_type != kOnEachVictim) return;
    for (const HitResult& hit : push.target()) {
        const IObject* victim = FindTank(hit.target());
        const engine::Node* view = victim ? victim->GetViewNode() : nullptr;
        if (TCHECK(view)) ShowEffectOnce(config.hit_effect, view->position());
    }
}

void ShowOver(const IObject& tank, std::string text, int fontSize) {
    const engine::Vec2 place = PositionOf(&tank);
    ShowOnMap(FlyWord::create(std::move(text), fontSize, place, kDamageColor), place, kOverTanksZ);
}

// A crit of 120 shows "Crit 120" in the large font, an avoided hit just "Missing", and a type
// outside the table the bare "120" in the plain font.
void ShowHit(const IObject& victim, const HitResult& hit) {
    const std::string number = std::to_string(hit.reduce_hp());
    const auto* special = std::ranges::find(kSpecialHits, hit.type(), &SpecialHit::type);
    if (special == std::end(kSpecialHits)) return ShowOver(victim, number, kPlainFontSize);
    std::string text = special->word;
    if (special->showsDamage) text.append(" ").append(number);
    ShowOver(victim, std::move(text), kSpecialFontSize);
}

void TakeHitPoints(IObject& tank, float amount) {
    const float before = tank.GetAttrFloat(dc::player::cur_hp);
    // Hit points stop at 0. A comparison with NaN is false, so such a value also ends at 0.
    const float left = before > amount ? before - amount : 0;
    tank.SetAttrFloat(dc::player::cur_hp, left);
    if (ITank* view = tank.GetView<ITank>()) view->SetHP(tools::Percent(left, tank.GetAttrFloat(dc::player::hp)));
}

// With a shield of 30, a hit of 50 empties it and takes 20 hit points; a shield of 80 drops to 30
// and the hit points stay untouched. A fractional rest is cut, so 19.5 takes 19.
void HitThroughShield(IObject& victim, float amount) {
    const float shield = tools::Finite(victim.GetAttrFloat(dc::player::hp_shield));
    victim.SetAttrFloat(dc::player::hp_shield, std::max(shield - amount, 0.f));
    if (amount > shield) TakeHitPoints(victim, std::trunc(amount - shield));
}

}  // namespace

void ShowImpact(const oSERVER_BULLET_HIT_PUSH& push, const oBulletConfig& config) {
    if (config.hit_sound != kNoName) PlayEffectAt("audio/" + config.hit_sound, ToPoint(push.position()));
    if (config.trajectory == eBulletType::sec) ShowLightning(push, config.res);
    // A flying bullet shows its hit effect in RecoverBullet, so only attacks without one show it
    // here.
    if (push.bullet_id() == 0 && config.hit_effect != kNoResource) ShowInstantEffects(push, config);
}

void ApplyDamage(const oSERVER_BULLET_HIT_PUSH& push) {
    for (const HitResult& hit : push.target()) {
        IObject* victim = FindTank(hit.target());
        if (!victim) continue;
        ShowHit(*victim, hit);
        // A hit without damage still gets its word above, but changes neither shield nor hit
        // points.
        if (hit.reduce_hp() > 0) HitThroughShield(*victim, static_cast<float>(hit.reduce_hp()));
    }

    const float reflected = tools::Finite(push.reflect_damage());
    IObject* caster = FindTank(push.caster());
    if (reflected == 0 || !caster) return;
    ShowOver(*caster, std::to_string(tools::ToInt(reflected)), kPlainFontSize);
    // Reflected damage bypasses the shooter's shield.
    TakeHitPoints(*caster, reflected);
}

}  // namespace game
