/*
 * Builds the messages of a battle server from short tank descriptions and sends them to the
 * running game through `m_server`. `Info` composes the opening message out of `Snapshot`,
 * `ClearCells` and `AddSkillsOf`; `Start` sends it and runs frames until the game has a battle.
 * After that the push helpers change the battle, and the remaining helpers read the result from
 * the game's live objects or from `m_events`.
 */
#include "tests/Classes/support/BattleTest.h"

#include <utility>

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"
#include "engine/scene/TileMap.h"

namespace test {
namespace {

constexpr int kMapIndex = 1;
// The maximum that `TankSetup::hp` is measured against: an hp of 250 makes a tank with a quarter
// of its health.
constexpr int kFullHp = 1000;

/// A cell that the server reports as destroyed is cleared whatever it held.
void ClearCells(engine::Rect area, oSERVER_GAME_INFO& info) {
    const auto map = engine::TileMap::load("map/1.tmx");
    const float side = map->tileSize().width;
    // Cells are numbered row by row from the top, while map positions count upwards, hence the
    // flipped row. With 50 columns and 40 rows, cell 53 is column 3 of the second row, so its
    // corner is {3, 38}.
    for (int cell = 0; cell < map->columns() * map->rows(); ++cell) {
        const engine::Vec2 corner{cell % map->columns(), map->rows() - 1 - cell / map->columns()};
        // A cell counts as inside when its centre is, so one that the area's edge cuts is taken or
        // left as a whole.
        if (area.contains((corner + engine::kCentre) * side)) info.add_grids(cell);
    }
}

void AddSkillsOf(int tankId, oSERVER_GAME_INFO& info) {
    info.add_skill_list()->set_skill_id(g_config->GetAllTankInfo().at(tankId).attack);
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tankId);
    // A tank without a role still gets its attack, which was added above.
    if (!role) return;
    for (const int id : {role->skill1, role->skill2, role->skill3}) info.add_skill_list()->set_skill_id(id);
}

}  // namespace

void BattleTest::SetUp() {
    GameTest::SetUp();
    // The account takes the host's id and tank, so that the player with `kHostId` in a battle is
    // the one logged in.
    AccountInfo& account = g_gamedata->GetAccountInfo();
    account.account = kHostId;
    account.token = "secret";
    account.level = 20;
    account.last_tank_id = kHostSetup.tankId;
    ASSERT_TRUE(EnterScene("kit_sheet"));  // a scene that no module reacts to
}

// Always appends. An override is thus a second entry with the same index behind the first, and
// relies on the entries being applied in order. Whatever is not a float travels as a 64-bit
// integer and loses its fraction: 7.9 becomes 7.
void BattleTest::Set(oObject& snapshot, const dc::layout& attribute, double value) {
    oAttribute* added = snapshot.add_attrs();
    added->set_index(attribute.index);
    if (attribute.type == dc::Type::Float) {
        added->mutable_value()->set_type(attr_float);
        added->mutable_value()->set_value_float(static_cast<float>(value));
    } else {
        added->mutable_value()->set_type(attr_int64);
        added->mutable_value()->set_value_int64(static_cast<long long>(value));
    }
}

oObject BattleTest::Snapshot(const TankSetup& tank) {
    oObject snapshot;
    snapshot.set_id(tank.id);
    // Every number passes through a double, and `Set` picks the wire type from the attribute's own
    // layout.
    const std::pair<const dc::layout&, double> attributes[] = {
        {dc::player::battleid, kBattleId},  {dc::player::x, tank.position.x},
        {dc::player::y, tank.position.y},   {dc::player::angle, tank.angle},
        {dc::player::tank_id, tank.tankId}, {dc::player::use_tank_id, tank.tankId},
        {dc::player::skin_id, -1},          {dc::player::speed_base, kSpeed},
        {dc::player::hp, kFullHp},          {dc::player::cur_hp, tank.hp},
        {dc::player::max_energy, kEnergy},  {dc::player::cur_energy, kEnergy},
        {dc::player::ingame_level, 1},      {dc::player::period, 1},
        {dc::player::group, tank.group},    {dc::player::player_type, tank.type},
        {dc::player::score, tank.score},    {dc::player::rank_id, 1},
    };
    for (const auto& [attribute, value] : attributes) Set(snapshot, attribute, value);

    // A string does not fit through `Set`, so the name is put together by hand; tank 2 is called
    // "Tank 2".
    oAttribute* name = snapshot.add_attrs();
    name->set_index(dc::player::player_name.index);
    name->mutable_value()->set_type(attr_string);
    name->mutable_value()->set_value_string(tools::Format("Tank %lld", tank.id));
    return snapshot;
}

oSERVER_GAME_INFO BattleTest::Info(const std::vector<TankSetup>& tanks, eMatchType type) {
    oSERVER_GAME_INFO info;
    info.set_code(ERROR_NO_ERROR);
    info.set_type(type);
    info.set_battle_id(kBattleId);
    info.set_mapid(kMapIndex);
    info.set_map_index(kMapIndex);
    info.set_start_time(engine::wallClockMs());
    info.set_end_time(engine::wallClockMs() + kBattleMs);
    info.set_start_group_id(kHostGroup);
    ClearCells(kField, info);
    for (const TankSetup& tank : tanks) {
        *info.add_player() = Snapshot(tank);
        // The skill list belongs to the message and not to a player, so it is filled for the host
        // alone. Without the host among the tanks it stays empty.
        if (tank.id == kHostId) AddSkillsOf(tank.tankId, info);
    }
    return info;
}

void BattleTest::Start(const oSERVER_GAME_INFO& info) {
    // A second `Start` in the same test reuses the open session; opening another would replace the
    // client connection.
    if (!g_connection->QuerySession(eSession_Battle)) m_server.Open(eSession_Battle);
    m_server.Send(SERVER_GAME_INFO, info);
    AwaitBattle();
}

void BattleTest::AwaitBattle() {
    // When a battle is already up this holds at once, so after a second `Start` it does not show
    // that the new information has arrived.
    ASSERT_TRUE(RunUntil([] { return g_game->GetBattle(); })) << "the battle does not start";
    Frame();
}

void BattleTest::PushMove(long long id, eState state, engine::Vec2 position, int angle) {
    oSFPID_STATE_MOVE_PUSH push;
    push.set_id(id);
    // Taken at the moment of the call, so moves pushed without time passing between them may carry
    // the same tick.
    push.set_tick(engine::wallClockMs());
    push.set_state(state);
    push.set_x(position.x);
    push.set_y(position.y);
    push.set_angle(angle);
    m_server.Send(SFPID_STATE_MOVE_PUSH, push);
}

void BattleTest::PushDeath(long long victim, long long killer) {
    oSERVER_DEATH_PUSH push;
    push.set_death_player(victim);
    push.set_shot_player(killer);
    // A test that needs another count builds the push itself and sends it through `m_server`.
    push.set_count(1);
    m_server.Send(SERVER_DEATH_PUSH, push);
}

void BattleTest::PushRelive(long long id, engine::Vec2 position) {
    oSERVER_RELIVE_PUSH push;
    push.set_relive_player(id);
    push.mutable_position()->set_x(position.x);
    push.mutable_position()->set_y(position.y);
    m_server.Send(SERVER_RELIVE_PUSH, push);
}

// Uses the same snapshot as `Info`, including `tank.type`, which is that of a player unless the
// setup says otherwise.
void BattleTest::PushMonster(const TankSetup& tank) {
    oSERVER_MONSTER_PUSH push;
    *push.mutable_monster() = Snapshot(tank);
    m_server.Send(SERVER_MONSTER_PUSH, push);
}

// Meant as a base: a test changes the one field it is about, and the others leave the tank as it
// is. The tank must exist, and the values are those at the time of the call. Note that the maximum
// comes from the attribute `hp` and the current health from `cur_hp`.
oSERVER_ATTR_CHANGE_PUSH BattleTest::Unchanged(long long id) {
    const IObject* tank = game::FindTank(id);
    oSERVER_ATTR_CHANGE_PUSH push;
    push.set_player_id(id);
    push.set_tank_id(tank->GetAttrInt(dc::player::tank_id));
    push.set_cur_hp(tank->GetAttrFloat(dc::player::cur_hp));
    push.set_max_hp(tank->GetAttrFloat(dc::player::hp));
    push.set_exp(tank->GetAttrInt(dc::player::exp));
    push.set_ingame_level(tank->GetAttrInt(dc::player::ingame_level));
    push.set_period(tank->GetAttrInt(dc::player::period));
    push.set_cur_energy(tank->GetAttrInt64(dc::player::cur_energy));
    push.set_max_energy(tank->GetAttrInt64(dc::player::max_energy));
    push.set_speed_base(tank->GetAttrFloat(dc::player::speed_base));
    push.set_score(tank->GetAttrInt(dc::player::score));
    return push;
}

ITank* BattleTest::ViewOf(long long id) {
    const IObject* tank = game::FindTank(id);
    return tank ? tank->GetView<ITank>() : nullptr;
}

// Unlike `ViewOf`, this fails the test when the object is missing, and then returns a default
// vector so that the test can go on.
engine::Vec2 BattleTest::PositionOf(long long id) {
    const IObject* object = g_dccenter->FindObject(id);
    EXPECT_TRUE(object) << "there is no object " << id;
    return object ? game::PositionOf(object) : engine::Vec2();
}

void BattleTest::Watch(const std::vector<int>& events) {
    for (const int event : events) {
        // The callback is given the core but not the event's number, so each event gets a closure
        // that remembers its own.
        const auto note = [this, event](tcore::ICore*) { m_events.push_back(event); };
        g_core->RegisterEvent(event, tcore::Handler<void(tcore::ICore*)>(note, &m_events, "BattleTest::Watch"));
    }
}

std::vector<int> BattleTest::TakeEvents() {
    // Empties the list but leaves the events watched, so the next call returns only what came
    // since.
    return std::exchange(m_events, {});
}

}  // namespace test
