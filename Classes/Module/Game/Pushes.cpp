// What happens to tanks and monsters while a battle runs.

#include <climits>
#include <cmath>
#include <string>

#include "Module/Common/BattleObjects.h"
#include "Module/Common/FlyWord.h"
#include "Module/Common/MapEffects.h"
#include "Module/Game/Game.h"
#include "Module/Game/Growth.h"
#include "Module/Game/Players.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IMap.h"
#include "Module/Interface/IMatrix.h"
#include "Module/Interface/ITank.h"
#include "Module/UI/Common/Scenes.h"
#include "Proto/Game.pb.h"
#include "Public/Numbers.h"

namespace game {
namespace {

// The grid_id of a monster's death that changes nothing on the map.
constexpr int kNoCell = -1;
constexpr int kNumberSize = 48;
constexpr engine::Color kHealedColour{0, 210, 0};
constexpr engine::Color kHurtColour{255, 0, 0};

// Stops at the largest value, since adding one to it would overflow a signed number, which is
// undefined.
void CountOne(IObject* object, const dc::layout& counter) {
    const long long count = object->GetAttrInt64(counter);
    if (count < LLONG_MAX) object->SetAttrInt64(counter, count + 1);
}

// Works by id alone, so it also runs for a death whose tank object cannot be found.
void LeaveField(long long id) {
    g_fsm->ForceEnterState(id, kStateDeath);
    g_matrix->DisAppear(id);
}

void Explode(const IObject* tank) {
    if (ITank* view = tank->GetView<ITank>()) {
        view->LoadAnimation(eTankAnimation::Death);
        view->setVisible(false);
    }
}

void PlayDeathSound(const IObject* tank) {
    if (const oTankConfig* config = TankConfigOf(tank)) {
        const engine::Vec2 position = PositionOf(tank);
        // The fractions are cut towards zero: 10.7 becomes 10, and -10.7 becomes -10.
        PlayEffectAt("audio/" + config->dead_sound, {std::trunc(position.x), std::trunc(position.y)});
    }
}

// Counts the victim's death and the helpers' assists, but no kill for the shooter: kill_num comes
// with the attribute push. The steps that need the victim's object are skipped without one, while
// the events still go out.
void ApplyDeath(const oSERVER_DEATH_PUSH& push) {
    const long long id = push.death_player();
    LeaveField(id);
    IObject* victim = FindTank(id);
    if (victim) {
        Explode(victim);
        CountOne(victim, dc::player::death_num);
    }
    for (const oAssist& assist : push.assist_list()) {
        if (IObject* helper = FindTank(assist.id())) CountOne(helper, dc::player::assist_count);
    }
    if (id == HostId()) {
        g_core->PlayEffect("audio/self_destroyed.mp3");
        // The event carries the shooter, which is null when no tank has that id.
        g_core->PushEvent(EVENT_PLAYER_SELF_DEAD, FindTank(push.shot_player()));
    }
    if (victim) PlayDeathSound(victim);
    g_core->PushEvent(EVENT_PLAYER_DEAD, id);
}

// Undoes the death state and the hiding done by Explode. It does not put the tank back into the
// matrix; the relive handler does that itself, and the expedition relive leaves it to
// CreatePlayer.
void Revive(long long id, ITank* view) {
    view->LoadAnimation(eTankAnimation::Relive);
    g_fsm->ForceEnterState(id, kStateStop);
    view->setVisible(true);
}

void ShowNumber(const IObject* tank, long long number, engine::Color colour) {
    if (number == 0) return;
    const engine::Vec2 position = PositionOf(tank);
    ShowOnMap(FlyWord::create(std::to_string(number), kNumberSize, position, colour), position, kOverTanksZ);
}

}  // namespace

// Without a battle no tank is touched, but the messages are still announced. A first blood sends
// its own event in place of the two others.
void Game::OnSERVER_DEATH_PUSH(tcore::ICore* core, ISession*, const oSERVER_DEATH_PUSH& push) {
    if (GetBattle()) ApplyDeath(push);
    if (push.is_first_blood() != 0) return core->PushEvent(EVENT_FIRST_BLOOD, push);
    core->PushEvent(EVENT_CONTINUE_KILL_MESSAGE, push);
    core->PushEvent(EVENT_KILL_MESSAGE, push);
}

void Game::OnSERVER_RELIVE_PUSH(tcore::ICore* core, ISession*, const oSERVER_RELIVE_PUSH& push) {
    IObject* tank = FindTank(push.relive_player());
    if (!TCHECK(tank)) return;
    // The position is written to the object and then read back, so that object, matrix and view
    // agree on it. No hit points are written here.
    SetPosition(tank, ToPoint(push.position()));
    const engine::Vec2 position = PositionOf(tank);
    g_matrix->Appear(tank->GetID(), position.x, position.y);
    if (ITank* view = tank->GetView<ITank>()) {
        view->setPosition(position);
        Revive(tank->GetID(), view);
    }
    if (IsHost(tank)) core->PushEvent(EVENT_PLAYER_RELIVE, tank);
}

void Game::OnSERVER_EXPEDITION_RELIVE_PUSH(tcore::ICore* core, ISession*, const oSERVER_EXPEDITION_RELIVE_PUSH& push) {
    // Comes before the checks, so that a missing battle or a failed creation does not leave the
    // player behind the overlay.
    CurrentLayer()->Loaded();
    const IObject* tank = GetBattle() ? CreatePlayer(push.id(), push.player()) : nullptr;
    if (!TCHECK(tank)) return;
    if (ITank* view = tank->GetView<ITank>()) {
        Revive(push.id(), view);
    } else {
        // A tank made again keeps its old machine, which may still be in the death state, so it
        // has to be stopped even when there is no view to revive.
        g_fsm->ForceEnterState(push.id(), kStateStop);
    }
    if (IsHost(tank)) core->PushEvent(EVENT_EXPEDITION_RELIEVE, tank->GetAttrInt(dc::player::use_tank_id));
}

void Game::OnSERVER_ATTR_CHANGE_PUSH(tcore::ICore*, ISession*, const oSERVER_ATTR_CHANGE_PUSH& push) {
    if (IObject* tank = FindTank(push.player_id())) ApplyAttributeChange(tank, push);
}

// The pushed energy goes to the bar, and for the host to g_gamedata, but not to the object's
// cur_energy. A tank without a view is passed over altogether, the host included.
void Game::OnSERVER_ENERGY_RECOVER(tcore::ICore*, ISession*, const oSERVER_ENERGY_RECOVER& push) {
    const IObject* tank = FindTank(push.player_id());
    if (!tank || !tank->GetViewNode()) return;
    ShowEnergy(tank, push.energy());
    if (IsHost(tank)) g_gamedata->SetEnergy(tools::ToInt(static_cast<double>(push.energy())));
}

void Game::OnSERVER_HP_RECOVER(tcore::ICore*, ISession*, const oSERVER_HP_RECOVER& push) {
    IObject* tank = FindTank(push.player_id());
    if (!TCHECK(tank)) return;
    const float before = tank->GetAttrFloat(dc::player::cur_hp);
    const float after = tools::Finite(push.cur_hp());
    const long long change = tools::ToInt(push.change());

    // A rise from 80 to 100 shows 20 in the healed colour, taken from the hit points themselves.
    // Otherwise the pushed change is shown with its sign turned: -20 appears as 20 in the hurt
    // colour. A change of 0 shows nothing.
    if (after > before) {
        ShowNumber(tank, tools::ToInt(after - before), kHealedColour);
    } else {
        ShowNumber(tank, -change, kHurtColour);
    }
    // Unmoved hit points mean that the change went to the shield: with a shield of 50, a change of
    // -10 leaves 40. When the hit points do move, either way, the shield is set to 0 below.
    if (after == before) {
        const float shield = tank->GetAttrFloat(dc::player::hp_shield);
        tank->SetAttrFloat(dc::player::hp_shield, shield + static_cast<float>(change));
        return;
    }
    tank->SetAttrFloat(dc::player::hp_shield, 0);
    tank->SetAttrFloat(dc::player::cur_hp, after);
    ShowHitPoints(tank);
}

// Monsters are made by the same CreatePlayer as players, and so enter the players table too. The
// event goes out last, when the dot is already on the minimap.
void Game::OnSERVER_MONSTER_PUSH(tcore::ICore* core, ISession*, const oSERVER_MONSTER_PUSH& push) {
    IObject* newcomer = GetBattle() ? CreatePlayer(push.monster().id(), push.monster()) : nullptr;
    if (!TCHECK(newcomer)) return;
    ShowMonsterOnMinimap(newcomer);
    core->PushEvent(EVENT_CREATE_MONSTER_AFTER_PUSH, newcomer);
}

void Game::OnSERVER_MONSTER_DEATH_PUSH(tcore::ICore* core, ISession*, const oSERVER_MONSTER_DEATH_PUSH& push) {
    IObject* battle = GetBattle();
    // Unlike a player's death, a monster's is dropped whole without a battle, events included, as
    // the count is kept on the battle object.
    if (!battle) return;
    const long long id = push.id();
    LeaveField(id);
    CountOne(battle, dc::battle::death_count);

    if (IObject* victim = FindTank(id)) {
        const long long type = victim->GetAttrInt64(dc::player::player_type);
        if (type == ePlayerType::elite) core->PushEvent(EVENT_ELITE_DEAD, push);
        if (type == ePlayerType::tower) core->PushEvent(EVENT_TOWER_DEAD, push);
        // Explode needs the view and so comes before RemoveView. The sound needs only the object,
        // which stays.
        Explode(victim);
        RemoveView(victim);
        PlayDeathSound(victim);
    }
    core->PushEvent(EVENT_PLAYER_DEAD, id);
    if (push.grid_id() == kNoCell) return;
    // There may be no map to change at this moment; the death itself has been dealt with by then.
    if (engine::TileMap* map = CurrentMap()) g_map->DestoryGridMap(push.grid_id(), map);
}

}  // namespace game
