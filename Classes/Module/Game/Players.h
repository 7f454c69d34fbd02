#pragma once

class IObject;
class oObject;

namespace game {

/// Makes the tank, guard, tower or boss that the snapshot describes, with its view and its state machine. One that
/// exists takes the snapshot over and gets a new view. Null when the id belongs to an object of another kind.
IObject* CreatePlayer(long long id, const oObject& snapshot);

/// The counterpart: announces the release, and takes away state machine and view. The object stays.
void ReleasePlayer(IObject* tank);

/// Colours the boards of its view by its side.
void ShowSide(const IObject* tank);
void ShowOnMinimap(IObject* tank);
void ShowMonsterOnMinimap(IObject* monster);
/// These set the bars of its view, if it has one.
void ShowHitPoints(const IObject* tank);
void ShowEnergy(const IObject* tank, long long energy);

}  // namespace game
