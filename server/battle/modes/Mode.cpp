/*
 * Does the work that the match types share: choosing map and length, filling the roster, equipping
 * and placing players, and bringing them back. The constructor only prepares the world; a derived
 * constructor then calls AddPlayer for its players and StartRefreshing after that. From then on
 * Step revives players by itself and OnMessage does so on request, both by the test in
 * MayReviveAfter. Random choices come from the match's seed or the world's own chance.
 */
#include "server/battle/modes/Mode.h"

#include <limits>

#include "server/accounts/Accounts.h"
#include "server/battle/world/Arrivals.h"
#include "server/battle/world/Movement.h"

namespace server::battle {
namespace {

/// The game shows its revive button after the first, and counts down to the second.
constexpr int kEarliestReviveMs = 1500;
constexpr int kReviveMs = 5000;
constexpr int kBotPlan = 1;

int MapOf(const Record& rules, const Record& level, unsigned seed) {
    const std::vector<int> maps = rules.Ints("map_list");
    // A map named by the level wins. Otherwise the seed picks one: seed 7 with three maps takes
    // index 1. An empty list gives map 0.
    return level.Int("map", maps.empty() ? 0 : maps[seed % maps.size()]);
}

Account AccountOf(const Accounts& accounts, AccountId id) {
    std::optional<Account> account = accounts.Find(id);
    if (!account) throw std::runtime_error("there is no account " + std::to_string(id));
    // Moved, because returning the content of the optional would copy the account.
    return std::move(*account);
}

// Looks only at living enemies that are not monsters. Without any, each place gets the same
// greatest value, so sorting by it leaves the order as it was.
float DistanceToEnemies(const World& world, const Unit& unit, Vec place) {
    float nearest = std::numeric_limits<float>::max();
    for (const Unit& other : world.units)
        if (unit.Fights(other) && other.IsAlive() && other.Type() != monster)
            nearest = std::min(nearest, Distance(place, other.position));
    return nearest;
}

}  // namespace

// The length comes from the match if it gives one, then from the level, then from the match type.
// The initialisers build on each other: the map needs the rules, and the world needs the map.
Mode::Mode(const Setting& setting, const Record& level)
    : m_accounts(setting.accounts),
      m_match(setting.match),
      m_rules(m_accounts.GetRules().modes.At(m_match.mode)),
      m_map(MapOf(m_rules, level, m_match.seed)),
      m_world(m_match.id, setting.catalog, m_map, m_match.seed, m_match.startMs),
      m_endsAt(m_match.startMs + Time{m_match.seconds.value_or(level.Int("time", m_rules.Int("time")))} * kSecondMs) {
    // Modes for one player take the first member without asking whether there is one.
    if (m_match.members.empty()) throw std::runtime_error("a battle needs a member");
    m_world.playersGainLevels = m_rules.Int("exp_available") != 0;
}

std::vector<Match::Member> Mode::Roster() {
    std::vector<Match::Member> roster = m_match.members;
    for (const AccountId bot : m_world.chance.Shuffled(m_accounts.Bots())) {
        // Bots only fill gaps: three members and a player count of ten leave room for seven. A
        // roster that is already full or larger is not cut.
        if (std::ssize(roster) >= m_rules.Int("player_count")) break;
        if (std::ranges::count(roster, bot, &Match::Member::account) > 0) continue;
        const int tank = AccountOf(m_accounts, bot).lastTank;
        const int skin = m_world.chance.OneOf(m_accounts.GetRules().roles.At(tank).Ints("skin"));
        roster.push_back({.account = bot, .tankId = tank, .skinId = skin, .planId = kBotPlan, .bot = true});
    }
    return roster;
}

void Mode::AddPlayer(const Match::Member& member, int group, int level) {
    const Account account = AccountOf(m_accounts, member.account);
    Unit unit{.id = account.id,
              .group = group,
              .isHuman = !member.bot,
              .profile = {account.name, account.headUrl, account.headBoard, account.standing},
              .level = level};
    // The unit must carry its level by now, because Equip reads it to set the health. The unit
    // joins the world only after its place is found, so it does not stand in its own way.
    EquipFromAccount(unit, member);
    Relocate(unit, PlaceForPlayer(unit));
    unit.heading =
        Bearing(unit.position, m_world.terrain.CentreOf({m_world.terrain.Columns() / 2, m_world.terrain.Rows() / 2}));
    // The player list points into world.units, so that container must not move its units when it
    // grows.
    m_world.players.push_back(&m_world.units.emplace_back(std::move(unit)));
    Protect(m_world, *m_world.players.back());
}

void Mode::EquipFromAccount(Unit& unit, const Match::Member& member) {
    const Account account = AccountOf(m_accounts, member.account);
    Equip(m_world, unit, member.tankId,
          LoadoutOf(m_accounts.GetRules(), account, {member.tankId, member.skinId}, member.planId));
}

void Mode::StartRefreshing(const std::vector<const GuardKind*>& except) {
    for (const int id : m_rules.Ints("refresh_rules")) {
        if (id <= 0) continue;
        const RefreshRule& rule = m_world.catalog.refreshRules[id];
        if (std::ranges::count(except, rule.guard) == 0) m_refresher.Add(rule);
    }
    // The first step is run at once, so rules that are due at the start do not wait for the
    // battle's first step.
    m_refresher.Step(m_world);
}

int Mode::LivesLeft(const Unit& unit) const {
    const int revivals = m_rules.Int("revive_count");
    // Two revivals and one death leave 2 + 1 - 1 = 2. A negative count means no limit, and the
    // answer is then 1 however often the unit was destroyed.
    return revivals < 0 ? 1 : revivals + 1 - unit.tally.deaths;
}

/// In its camp if the map has camps, and as far from enemies as may be.
Vec Mode::PlaceForPlayer(const Unit& unit) {
    std::vector<Vec> spawns = m_world.terrain.Spawns("player", unit.group);
    // Without camps the places are shuffled first. The sort below is stable, so equal distances,
    // as when there is no enemy yet, keep that random order.
    if (spawns.empty()) spawns = m_world.chance.Shuffled(m_world.terrain.Spawns("player"));
    std::ranges::stable_sort(spawns, std::greater(),
                             [&](Vec place) { return DistanceToEnemies(m_world, unit, place); });
    return FreePlace(m_world, spawns, unit.body->radius);
}

bool Mode::MayReviveAfter(const Unit& unit, int waitMs) const {
    return !unit.IsAlive() && m_world.now - unit.diedAt >= waitMs && LivesLeft(unit) > 0;
}

void Mode::Step() {
    m_refresher.Step(m_world);
    // Those who do not ask come back here after 5000 ms; a request is heard from 1500 ms on.
    for (Unit* const unit : m_world.players)
        if (MayReviveAfter(*unit, kReviveMs)) Revive(m_world, *unit, PlaceForPlayer(*unit));
}

void Mode::Describe(oSERVER_GAME_INFO& info) const {
    info.set_type(m_match.mode);
    info.set_id(m_match.levelId);
    info.set_mapid(m_map);
    info.set_map_index(m_map);
    info.set_start_time(m_world.startedAt);
    info.set_end_time(m_endsAt);
}

void Mode::OnMessage(Unit& member, int id, std::string_view /*body*/) {
    if (id == CLIENT_REVIVE_REQ && MayReviveAfter(member, kEarliestReviveMs))
        Revive(m_world, member, PlaceForPlayer(member));
}

oSERVER_GAME_SETTLEMENT Mode::Settlement(std::string result, FError code) const {
    oSERVER_GAME_SETTLEMENT settlement;
    settlement.set_code(code);
    settlement.set_aws(std::move(result));
    settlement.set_type(m_match.mode);
    settlement.set_id(m_match.levelId);
    return settlement;
}

}  // namespace server::battle
