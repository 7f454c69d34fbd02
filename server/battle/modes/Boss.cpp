/*
 * Sets the whole roster, in one group, against a single guard that arrives five seconds after the
 * start. Step keeps the timetable: a warning, the arrival, then the damage ranking each second.
 * The battle is decided once the boss's kind is among the destroyed guards or no player has a life
 * left, and Settle pays by the share of health the boss still has.
 */
#include "server/accounts/Accounts.h"
#include "server/battle/modes/Mode.h"
#include "server/battle/world/Arrivals.h"

namespace server::battle {
namespace {

constexpr int kWarningMs = 2000;
/// When the game takes the warning down.
constexpr int kArrivalMs = kWarningMs + 3000;
constexpr int kWhole = 100;

class Boss : public Mode {
public:
    // The empty level record leaves map and length to the match type. The boss's level is looked
    // up by m_map, which the base class has set by then.
    explicit Boss(const Setting& setting)
        : Mode(setting, {}),
          m_level(m_accounts.GetRules().bosses.At(m_map)),
          m_kind(m_world.catalog.guards[m_level.Int("boss")]) {
        for (const Match::Member& member : Roster()) AddPlayer(member, kOwnGroup, StartLevel());
        StartRefreshing();
    }

    void Step() override {
        Mode::Step();
        const Time elapsed = m_world.now - m_world.startedAt;
        // Equality lets each event happen in one step only, so the clock must land exactly on 2000
        // and 5000 ms after the start.
        if (elapsed == kWarningMs) m_world.audience.TellAll(SERVER_WARNING_PUSH, oSERVER_WARNING_PUSH());
        if (elapsed == kArrivalMs)
            m_bossId = AddGuard(m_world, m_kind, m_level.Int("level"), SpawnsFor(m_world, m_kind).front()).id;
        if (m_bossId != 0 && m_world.Every(kSecondMs)) m_world.audience.TellAll(SERVER_KPI_PUSH, Contributions());
    }

    bool IsDecided() const override {
        return IsBossDestroyed() ||
               std::ranges::none_of(m_world.players, [this](const Unit* unit) { return LivesLeft(*unit) > 0; });
    }

    void Greet(const Unit& member) override { m_world.audience.Tell(member.id, SERVER_KPI_PUSH, Contributions()); }

    oSERVER_GAME_SETTLEMENT Settle() override {
        std::vector<BossFighter> fighters;
        for (const Unit* const unit : m_world.players) fighters.push_back({unit->id, unit->choice});
        return Settlement(SettleBoss(m_accounts, m_map, PercentLeft(), fighters));
    }

private:
    // Asks the record kept by kind, which does not depend on the unit still being found.
    bool IsBossDestroyed() const { return m_world.destroyedGuards.contains(m_kind.id); }

    int PercentLeft() {
        if (IsBossDestroyed()) return 0;
        const Unit* const unit = m_world.Find(m_bossId);
        // Rounds up, so that a living boss does not show 0: a share of 0.004 gives 1. With no unit
        // under m_bossId, as before the arrival, the boss counts as whole.
        return unit ? static_cast<int>(std::ceil(unit->HpShare() * kWhole)) : kWhole;
    }

    /// The greatest first.
    oSERVER_KPI_PUSH Contributions() const {
        std::vector<Unit*> ranking = m_world.players;
        // Stable, so players with equal damage keep the order in which they joined.
        std::ranges::stable_sort(ranking, std::greater(), [](const Unit* unit) { return unit->tally.bossDamage; });
        oSERVER_KPI_PUSH push;
        for (const Unit* const unit : ranking) {
            oPlayerKpi& entry = *push.add_kpi_list();
            entry.set_account(unit->id);
            entry.set_kpi(unit->tally.bossDamage);
        }
        return push;
    }

    // Declared before m_kind, whose initialiser reads it.
    const Record& m_level;
    const GuardKind& m_kind;
    ObjectId m_bossId = 0;
};

}  // namespace

std::unique_ptr<Mode> MakeBoss(const Setting& setting) {
    return std::make_unique<Boss>(setting);
}

}  // namespace server::battle
