/*
 * Finds battle objects by id through `g_dccenter` and reads the attributes that other modules need
 * from them. Lookups of tanks go through `FindOfKind`, which checks the kind, so `FindTank` and
 * `Host` give a tank or null. The host is looked up again at each call and kept nowhere, so code
 * that uses it must cope with its absence each time.
 */
#include "Module/Common/BattleObjects.h"

#include "API/ICore.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"
#include "Proto/Common.pb.h"
#include "Public/Numbers.h"

namespace game {
namespace {

constexpr float kHearingRange = 1000;

}  // namespace

// Kinds are compared by their characters, not by pointer, and an unknown id and a wrong kind look
// the same to the caller.
IObject* FindOfKind(long long id, const char* kind) {
    IObject* object = g_dccenter->FindObject(id);
    return object && std::string_view(object->GetName()) == kind ? object : nullptr;
}

IObject* FindTank(long long id) {
    return FindOfKind(id, dc::player::kKind);
}

bool IsPlayerTank(const IObject* tank) {
    return tank->GetAttrInt64(dc::player::player_type) == ePlayerType::player;
}

long long HostId() {
    return g_gamedata->GetAccountInfo().account;
}

IObject* Host() {
    return FindTank(HostId());
}

bool IsHost(const IObject* object) {
    return object && object->GetID() == HostId();
}

// The tank must not be null: `IsHost` accepts null, but the group is read from the tank without a
// check.
Side SideOf(const IObject* tank) {
    if (IsHost(tank)) return kSideHost;
    const IObject* host = Host();
    const bool friendly = host && host->GetAttrInt64(dc::player::group) == tank->GetAttrInt64(dc::player::group);
    return friendly ? kSideFriend : kSideEnemy;
}

engine::Vec2 PositionOf(const IObject* object) {
    return {object->GetAttrFloat(dc::object::x), object->GetAttrFloat(dc::object::y)};
}

void SetPosition(IObject* object, engine::Vec2 position) {
    object->SetAttrFloat(dc::object::x, tools::Finite(position.x));
    object->SetAttrFloat(dc::object::y, tools::Finite(position.y));
}

const oTankConfig* TankConfigOf(const IObject* tank) {
    const oTankConfig* config = g_config->GetAllTankInfo().Find(tank->GetAttrInt64(dc::player::tank_id));
    TCHECK(config);
    return config;
}

ITable* BattleTable(int index) {
    const IObject* battle = g_game->GetBattle();
    return battle ? battle->FindTable(index) : nullptr;
}

void RemoveView(IObject* object) {
    if (engine::Node* view = object->GetViewNode()) view->removeFromParent();
    object->SetViewNode(nullptr);
}

void PlayEffectAt(const std::string& path, engine::Vec2 position) {
    const IObject* host = Host();
    if (!host) return;
    const float distance = PositionOf(host).distanceTo(position);
    // The strength falls in a straight line: 1 at the host, 0.75 at 250 units, 0 at 1000. Without
    // the test it would turn negative further out.
    if (distance <= kHearingRange) g_core->PlayEffect(path.c_str(), 1 - distance / kHearingRange);
}

}  // namespace game
