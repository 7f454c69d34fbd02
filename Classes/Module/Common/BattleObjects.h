#pragma once

#include <array>
#include <string>

#include "Module/Interface/IDCCenter.h"
#include "engine/base/Geometry.h"

struct oTankConfig;

namespace game {

/// The scenes in which battles are fought, by `eMatchType`.
inline constexpr std::array kBattleScenes = {"chaoswar", "teamwar", "expeditionwar", "bosswar", "plotwar"};

/// Null unless the id is that of an object of this kind: a server may name anything.
IObject* FindOfKind(long long id, const char* kind);
/// Guards, towers and bosses are tanks too.
IObject* FindTank(long long id);

/// The host is the player's own tank. Its id is the account's; outside a battle there is no such object.
long long HostId();
IObject* Host();
bool IsHost(const IObject* object);

/// Driven by a player, as opposed to a guard, a tower or a boss.
bool IsPlayerTank(const IObject* tank);

/// Whose side a tank is on, seen from the host. The numbers are those of the boards of a tank's view.
enum Side { kSideHost = 0, kSideFriend = 1, kSideEnemy = 2 };
/// Without a host everyone is an enemy.
Side SideOf(const IObject* tank);

/// Of a tank or a pick-up. A bullet's "x" and "y" are attributes of its own.
engine::Vec2 PositionOf(const IObject* object);
/// Writes "x" and then "y", and nothing else. A coordinate that is not finite becomes 0.
void SetPosition(IObject* object, engine::Vec2 position);

/// The record of the tank's present stage. Null, with a failed check, when it is not configured.
const oTankConfig* TankConfigOf(const IObject* tank);

/// A table of the running battle, such as `dc::battle::kBulletTable`; null when there is no battle.
ITable* BattleTable(int index);

/// Takes the object's view, if it has one, off the screen and from the object.
void RemoveView(IObject* object);

/// Plays a sound ("audio/...") of something that happens there: the fainter the further it is from the host, and not
/// at all beyond 1000 units or without a host.
void PlayEffectAt(const std::string& path, engine::Vec2 position);

}  // namespace game
