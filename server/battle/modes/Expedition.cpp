/*
 * Sends one player against a queue of enemies, two on the field at a time, and has the player
 * choose another tank after each loss. Step refills the field and gives up for a player who does
 * not choose in time, while OnMessage changes the tank or gives up at once. The list of tanks used
 * ties the parts together: it bars a second use, fills the snapshot and tells Settle what was
 * lost.
 */
#include "server/accounts/Accounts.h"
#include "server/battle/modes/Mode.h"
#include "server/battle/modes/Squad.h"
#include "server/battle/world/Arrivals.h"
#include "server/battle/world/Messages.h"
#include "server/battle/world/Movement.h"

namespace server::battle {
namespace {

constexpr int kEnemiesAtOnce = 2;
/// The game's countdown, and a second for an answer on its way.
constexpr int kChoosingMs = 21000;

class Expedition : public Mode {
public:
    Expedition(const Setting& setting, const Record& level)
        : Mode(setting, level),
          m_enemyCount(level.Int("enemy_count")),
          m_squad(kEnemiesAtOnce, level.Int("enemy_level")) {
        AddPlayer(m_match.members.front(), kOwnGroup, level.Int("player_level"));
        // Has to follow AddPlayer, since Hero() is the first entry of the world's players.
        m_tanksUsed.push_back(Hero().choice);

        const std::vector<int> enemies = level.Ints("enemies");
        // Goes round the list until the number is reached: three kinds and a count of five give 0,
        // 1, 2, 0, 1. The test for an empty list also keeps the remainder from dividing by zero.
        for (int i = 0; i < m_enemyCount && !enemies.empty(); ++i)
            m_squad.Enlist(m_world.catalog.guards[enemies[i % enemies.size()]]);
        StartRefreshing();
        m_squad.Reinforce(m_world);
    }

    void Step() override {
        Mode::Step();
        if (m_world.Every(kSecondMs)) m_squad.Reinforce(m_world);
        if (!Hero().IsAlive() && m_world.now - Hero().diedAt >= kChoosingMs) m_hasGivenUp = true;
    }

    bool IsDecided() const override { return IsWon() || m_hasGivenUp; }

    void Describe(oSERVER_GAME_INFO& info) const override {
        Mode::Describe(info);
        info.set_death_count(EnemiesDestroyed());
        for (const TankChoice& used : m_tanksUsed) info.add_tank_list(used.tank);
    }

    void OnMessage(Unit& member, int id, std::string_view body) override {
        // Other messages end here and do not reach Mode::OnMessage, so the ordinary revive request
        // has no effect in this mode.
        if (id != CLIENT_EXPEDITION_REVIVE_REQ || member.IsAlive() || m_hasGivenUp) return;
        const auto request = Parse<oCLIENT_EXPEDITION_REVIVE_REQ>(body);
        if (!request) return;
        if (request->revive_type() == giveup) m_hasGivenUp = true;
        // A tank that may not be driven changes nothing, and the player can ask again until the
        // time for choosing is over.
        if (request->revive_type() == revive && MayDrive(request->tank_id())) ChangeTank(member, request->tank_id());
    }

    oSERVER_GAME_SETTLEMENT Settle() override {
        ExpeditionResult result{.account = Hero().id, .tanksUsed = m_tanksUsed};
        for (const TankChoice& used : m_tanksUsed) result.tanksLost.push_back(used.tank);
        // The last tank used is lost only if the player is destroyed at the end: after A, B and C
        // with C still alive, A and B are lost.
        if (Hero().IsAlive()) result.tanksLost.pop_back();
        return Settlement(SettleExpedition(m_accounts, m_match.levelId, IsWon(), {result}));
    }

private:
    const Unit& Hero() const { return *m_world.players.front(); }
    bool IsWon() const { return EnemiesDestroyed() >= m_enemyCount; }

    // Adds up every kind in the record, without asking how a guard came to the field.
    int EnemiesDestroyed() const {
        int sum = 0;
        for (const auto& [kind, count] : m_world.destroyedGuards) sum += count;
        return sum;
    }

    /// The account is read anew: the tank may have been bought a moment ago.
    bool MayDrive(int tank) const {
        const std::optional<Account> account = m_accounts.Find(Hero().id);
        return account && CanDrive(*account, tank, GameMode::Expedition) &&
               std::ranges::count(m_tanksUsed, tank, &TankChoice::tank) == 0;
    }

    void ChangeTank(Unit& unit, int tank) {
        // The chip plan stays the one that the match began with; only the tank changes.
        EquipFromAccount(unit, {.account = unit.id, .tankId = tank, .planId = m_match.members.front().planId});
        m_tanksUsed.push_back(unit.choice);
        // The place is chosen before the push is written, so the message carries the new tank and
        // the new position together.
        Relocate(unit, PlaceForPlayer(unit));

        oSERVER_EXPEDITION_RELIVE_PUSH push;
        push.set_id(unit.id);
        Write(*push.mutable_player(), unit, m_world);
        m_world.audience.TellAll(SERVER_EXPEDITION_RELIVE_PUSH, push);
        // Comes after the push, so the games hear of the new tank before they hear of its buffs.
        Protect(m_world, unit);
    }

    const int m_enemyCount;
    Squad m_squad;
    /// All but the last are destroyed.
    std::vector<TankChoice> m_tanksUsed;
    bool m_hasGivenUp = false;
};

}  // namespace

std::unique_ptr<Mode> MakeExpedition(const Setting& setting) {
    return std::make_unique<Expedition>(setting, setting.accounts.GetRules().expeditions.At(setting.match.levelId));
}

}  // namespace server::battle
