/*
 * Changes hit points, energy and experience, and tells the audience the new values. Amounts are
 * limited here, so callers may pass more than a unit can take.
 */
#include "server/battle/world/Vitals.h"

#include "server/battle/world/Buffs.h"
#include "server/battle/world/Harm.h"
#include "server/battle/world/Messages.h"

namespace server::battle {
namespace {

constexpr int kEnergyPeriodMs = 500;
constexpr float kEnergyPerPeriod = 3;
constexpr int kRestBeforeRepairMs = 5000;
constexpr float kRepairPerSecond = 0.04F;
/// Bots waste no time, and would outgrow a beginner.
constexpr int kBotExpPercent = 70;

void AnnounceHp(const World& world, const Unit& unit, int change, eHpRecoverType cause) {
    oSERVER_HP_RECOVER push;
    push.set_player_id(unit.id);
    push.set_cur_hp(static_cast<float>(unit.hp));
    push.set_change(static_cast<float>(change));
    push.set_type(cause);
    world.audience.TellAll(SERVER_HP_RECOVER, push);
}

// One award may bring several levels, and what is left over is carried on: with 100 needed for the
// next level, 120 leaves 20.
void GainExp(const World& world, Unit& unit, int exp) {
    const auto& levels = world.catalog.levels;
    const int maxHpBefore = unit.MaxHp();
    unit.exp += exp;
    while (levels.contains(unit.level + 1) && unit.exp >= levels[unit.level].expToNext) {
        unit.exp -= levels[unit.level].expToNext;
        SetLevel(world, unit, unit.level + 1);
    }
    // Matters only at the last level, where the loop stops with any amount left.
    unit.exp = std::min(unit.exp, levels[unit.level].expToNext);
    // The wounds stay as they were: 300 of 500 becomes 360 of 560. A dead unit is passed over,
    // since any hit points would make it count as alive.
    if (unit.IsAlive()) unit.hp = std::max(unit.hp + unit.MaxHp() - maxHpBefore, 1);
}

}  // namespace

void Heal(World& world, Unit& unit, int amount, eHpRecoverType cause) {
    // Nothing is announced for a unit at full health.
    const int gain = std::min(amount, unit.MaxHp() - unit.hp);
    if (gain <= 0) return;
    unit.hp += gain;
    AnnounceHp(world, unit, gain, cause);
    RepeatShield(world, unit);
}

void Burn(World& world, Unit& unit, int amount, ObjectId source) {
    if (unit.Has(invulnerable)) return;
    Wound(world, unit, amount, source);
    // Reads the hit points, so it has to follow `Wound`.
    AnnounceHp(world, unit, -amount, skill);
    if (!unit.IsAlive()) Destroy(world, unit, source);
}

void AddEnergy(World& world, Unit& unit, float amount) {
    const int before = static_cast<int>(unit.energy);
    unit.energy = std::clamp<float>(unit.energy + amount, 0, kFullEnergy);
    // The games see whole numbers only: a rise from 40.2 to 40.9 is kept but not sent.
    if (static_cast<int>(unit.energy) == before) return;
    oSERVER_ENERGY_RECOVER push;
    push.set_player_id(unit.id);
    push.set_energy(static_cast<int>(unit.energy));
    world.audience.TellAll(SERVER_ENERGY_RECOVER, push);
}

void Recover(World& world, Unit& unit) {
    if (world.Every(kEnergyPeriodMs)) AddEnergy(world, unit, kEnergyPerPeriod * (1 + unit.Rate(energy)));
    // The fraction is cut off: 4% of 520 is 20. A hit restarts the wait.
    if (world.Every(kSecondMs) && world.now - unit.hitAt >= kRestBeforeRepairMs)
        Heal(world, unit, static_cast<int>(static_cast<float>(unit.MaxHp()) * kRepairPerSecond), recover);
}

void Award(World& world, Unit& unit, int exp, int score) {
    unit.tally.score += score;
    // Rounds down as well: 15 becomes 10 for a bot.
    if (world.playersGainLevels) GainExp(world, unit, unit.IsBot() ? exp * kBotExpPercent / 100 : exp);
    AnnounceAttributes(world, unit);
}

// Starts from the tank first chosen, not from the present body. Hit points are left to the caller,
// as `GainExp` shows.
void SetLevel(const World& world, Unit& unit, int level) {
    unit.level = level;
    unit.body = &world.catalog.Evolved(world.catalog.bodies[unit.choice.tank], level);
}

}  // namespace server::battle
