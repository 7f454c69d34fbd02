/*
 * Works out a unit's current numbers from its body, level, bonuses and buffs at each call, so no
 * total is stored that could go stale. The stats of the body need `body` to be set.
 */
#include "server/battle/world/Unit.h"

namespace server::battle {
namespace {

// Flat values join the base before the summed shares multiply it, whatever their order: 100 with
// +20 and shares of 0.1 and 0.2 is 120 * 1.3 = 156.
float WithBonuses(const Unit& unit, int effect, float base) {
    float share = 1;
    for (const Bonus& bonus : unit.bonuses)
        if (bonus.effect == effect && bonus.fromStage <= unit.body->stage)
            (bonus.isShare ? share : base) += bonus.value;
    return base * share;
}

}  // namespace

bool Unit::Has(eBuffType type) const {
    for (const Buff& buff : buffs)
        if (buff.kind->type == type) return true;
    return false;
}

float Unit::Buffed(eBuffType type) const {
    float sum = 0;
    for (const Buff& buff : buffs)
        if (buff.kind->type == type) sum += buff.kind->value;
    return sum;
}

// From a base of 1, a share of 0.1 comes out as 1 * 1.1 - 1 = 0.1.
float Unit::BonusRate(eBuffType type) const {
    return WithBonuses(*this, type, 1) - 1;
}

Time Unit::ReadyAt(const Skill& cast) const {
    const auto found = readyAt.find(cast.id);
    return found == readyAt.end() ? 0 : found->second;
}

int Unit::MaxHp() const {
    const auto own = static_cast<float>(body->baseHp + body->levelHp * (level - 1));
    // The floor of 1 keeps `HpShare` from dividing by zero.
    return std::max(static_cast<int>(WithBonuses(*this, Bonus::kHitPoints, own)), 1);
}

float Unit::Attack() const {
    const auto own = static_cast<float>(body->baseAttack + body->levelAttack * (level - 1));
    return WithBonuses(*this, Bonus::kAttack, own) * (1 + Buffed(damage));
}

float Unit::Armor() const {
    return std::max(WithBonuses(*this, armor, static_cast<float>(body->armor)) + Buffed(armor), 0.F);
}

float Unit::BaseSpeed() const {
    return WithBonuses(*this, speed, body->speed);
}

}  // namespace server::battle
