/*
 * Turns server snapshots into tanks on the field and takes them down again. CreatePlayer fills the
 * data object first and then derives from it the radius, the speed, the view and the place on the
 * field, before it tells the other modules. The Show functions carry values from the object to its
 * view or to the minimap, and those that need a view do nothing without one. ReleasePlayer takes
 * away the machine and the view, but neither the object nor its row in the players table.
 */
#include "Module/Game/Players.h"

#include "API/ICore.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/ICamera.h"
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/IMatrix.h"
#include "Module/Interface/IMinimap.h"
#include "Proto/Common.pb.h"
#include "Proto/Framework.pb.h"
#include "Public/Numbers.h"

namespace game {
namespace {

// An attribute that the snapshot leaves out keeps its value, which matters when an existing object
// takes a snapshot over. Values of a type not listed here are skipped.
void WriteAttributes(IObject* tank, const oObject& snapshot) {
    for (const oAttribute& attribute : snapshot.attrs()) {
        const oAttrvalue& value = attribute.value();
        switch (value.type()) {
            case attr_int64: tank->SetAttrInt64ByIndex(attribute.index(), value.value_int64()); break;
            case attr_string: tank->SetAttrStringByIndex(attribute.index(), value.value_string().c_str()); break;
            case attr_float: tank->SetAttrFloatByIndex(attribute.index(), tools::Finite(value.value_float())); break;
        }
    }
}

// Reads the tank, skin, angle, name and level from the object, so the attributes have to be
// written first. The old view goes before the new one is made; if making it fails, the tank is
// left without a view.
void CreateView(IObject* tank) {
    RemoveView(tank);
    const auto view = g_component->CreateTank(tank->GetID(), tank->GetAttrInt(dc::player::tank_id),
                                              tank->GetAttrInt(dc::player::skin_id));
    if (!TCHECK(view)) return;
    ShowOnMap(view, PositionOf(tank), kTankZ);
    // The view has to be set on the tank before the bars are shown, since ShowHitPoints and
    // ShowEnergy fetch it from there.
    tank->SetViewNode(view);

    ShowHitPoints(tank);
    ShowEnergy(tank, tank->GetAttrInt64(dc::player::cur_energy));
    view->Rotate(tank->GetAttrInt(dc::player::angle));
    view->SetName(tank->GetAttrString(dc::player::player_name));
    view->SetLevel(tank->GetAttrInt(dc::player::ingame_level));
}

// A tank without hit points is not put into the matrix: it starts hidden and in the death state,
// until a relive brings it back.
void EnterField(const IObject* tank) {
    if (tank->GetAttrFloat(dc::player::cur_hp) != 0) {
        const engine::Vec2 position = PositionOf(tank);
        return g_matrix->Appear(tank->GetID(), position.x, position.y);
    }
    if (engine::Node* view = tank->GetViewNode()) view->setVisible(false);
    g_fsm->ForceEnterState(tank->GetID(), kStateDeath);
}

/// The players table of the battle that the tank's "battleid" names.
ITable* PlayersTableOf(const IObject* tank) {
    const IObject* battle = g_dccenter->FindObject(tank->GetAttrInt64(dc::player::battleid));
    ITable* players = battle ? battle->FindTable(dc::battle::kPlayerTable) : nullptr;
    TCHECK(players);
    return players;
}

// The host is told first, whatever its type. The side matters for players and towers only; elites,
// bosses and guards look the same for both.
eMiniShowType DotKindOf(const IObject* tank) {
    if (IsHost(tank)) return eMiniShow_Self;
    const bool hostile = SideOf(tank) == kSideEnemy;
    switch (tank->GetAttrInt64(dc::player::player_type)) {
        case ePlayerType::player: return hostile ? eMiniShow_Enemy : eMiniShow_Teammate;
        case ePlayerType::tower: return hostile ? eMiniShow_EnemyTower : eMiniShow_TeammateTower;
        case ePlayerType::elite: return eMiniShow_Elite;
        case ePlayerType::elite_boss: return eMiniShow_Boss;
        default: return eMiniShow_Guard;
    }
}

/// A monster's dot goes by its type alone: a tower of the host's group is the host's, and anything else is a guard.
eMiniShowType MonsterDotKindOf(const IObject* monster) {
    switch (monster->GetAttrInt64(dc::player::player_type)) {
        case ePlayerType::elite: return eMiniShow_Elite;
        case ePlayerType::elite_boss: return eMiniShow_Boss;
        case ePlayerType::tower: {
            const IObject* host = Host();
            // Without a host no tower can be ours, so it is shown as the enemy's.
            const bool ours = host && host->GetAttrInt64(dc::player::group) == monster->GetAttrInt64(dc::player::group);
            return ours ? eMiniShow_TeammateTower : eMiniShow_EnemyTower;
        }
        default: return eMiniShow_Guard;
    }
}

}  // namespace

IObject* CreatePlayer(long long id, const oObject& snapshot) {
    IObject* tank = FindTank(id);
    const bool isNew = !tank;
    if (isNew) tank = g_dccenter->CreateObjectByID(dc::player::kKind, id);
    if (!tank) return nullptr;

    tank->SetAttrFloat(dc::player::new_radius, 0);  // what an earlier tank was waiting to grow to
    WriteAttributes(tank, snapshot);
    // Has to follow WriteAttributes, because the battle is found by the "battleid" that the
    // snapshot may just have brought.
    ITable* players = PlayersTableOf(tank);
    if (const oTankConfig* config = TankConfigOf(tank)) tank->SetAttrFloat(dc::player::radius, config->radius);
    tank->SetAttrFloat(dc::player::speed, tank->GetAttrFloat(dc::player::speed_base));

    // An object made again, as an expedition relive makes the host, keeps its machine with the callbacks that the
    // other modules gave it; the relive then stops it.
    if (isNew) g_fsm->InitFsm(id, kStateStop);
    CreateView(tank);
    EnterField(tank);
    // A tank made while there is no host is not coloured here; that takes a later call of
    // ShowSide.
    if (Host()) ShowSide(tank);
    // Only a new object adds its row. One that is made again was entered the first time, and a
    // second row would repeat its key.
    if (isNew && players) TCHECK(players->AddRowKeyInt64(id));

    // Announced last, so that handlers meet a tank with its attributes, machine, view and row in
    // place. The host's own event follows the general one.
    g_core->PushEvent(EVENT_PLAYER_CREATED, tank);
    if (IsHost(tank)) {
        g_core->PushEvent(EVENT_HOST_PLAYER_CREATED, tank);
        g_camera->SetFollow(id);
    }
    return tank;
}

// The events go out first, while handlers can still reach the machine and the view that are then
// taken away.
void ReleasePlayer(IObject* tank) {
    g_core->PushEvent(EVENT_PLAYER_RELEASE, tank);
    if (IsHost(tank)) g_core->PushEvent(EVENT_HOST_PLAYER_RELEASE, tank);
    g_fsm->ReleaseFsm(tank->GetID());
    RemoveView(tank);
}

void ShowSide(const IObject* tank) {
    ITank* view = tank->GetView<ITank>();
    if (!view) return;
    view->SetLevelPanel(SideOf(tank));
    view->SetHpBorad(SideOf(tank));
}

void ShowOnMinimap(IObject* tank) {
    g_minimap->InsertShower(tank, DotKindOf(tank));
    g_minimap->Show(tank);
}

void ShowMonsterOnMinimap(IObject* monster) {
    g_minimap->InsertShower(monster, MonsterDotKindOf(monster));
    g_minimap->Show(monster);
}

void ShowHitPoints(const IObject* tank) {
    if (ITank* view = tank->GetView<ITank>()) {
        view->SetHP(tools::Percent(tank->GetAttrFloat(dc::player::cur_hp), tank->GetAttrFloat(dc::player::hp)));
    }
}

// The energy is a parameter because the recovery push shows a value that it does not write to the
// object's cur_energy.
void ShowEnergy(const IObject* tank, long long energy) {
    if (ITank* view = tank->GetView<ITank>()) {
        const auto most = static_cast<double>(tank->GetAttrInt64(dc::player::max_energy));
        view->SetEnergy(tools::Percent(static_cast<double>(energy), most));
    }
}

}  // namespace game
