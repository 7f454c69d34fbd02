#pragma once

#include <string>

enum eMatchType : int;

namespace google::protobuf {
class Message;
}

namespace tcore {
class ISceneLayer;
}

namespace game {

/// Binds what the screens of the boss, the story and the expedition all have: back, the rules, and the money bar.
void BindModeButtons(tcore::ISceneLayer* layer, eMatchType type);

/// Whether the account has reached the level that opens the mode. When it has not, the player is told.
bool RequireMode(eMatchType type);

/// The setting that is true once the player has turned the mode's guide off; null for an unknown mode.
const char* GuideSetting(eMatchType type);
/// Pushes the event on which the mode's screen asks the gate for its team or its start.
void PushModeStart(eMatchType type);
/// Shows the mode's guide, whose end pushes that event; with the guide turned off, pushes it at once.
void StartModeAfterGuide(eMatchType type);

/// Sends a message to the gate behind the waiting overlay, which its answer hides; without an answer the wait ends
/// after half a minute with a warning. False, with nothing shown, when there is no gate.
bool SendAndWait(const std::string& waitingText, short id, const google::protobuf::Message& message);
void LeaveTeam();

/// Asks the gate for a team with the selected tank, or warns that there is no gate. `level` is the story level or
/// the expedition enemy.
void RequestTeam(eMatchType type, const std::string& waitingText, int level = 0);

/// Joins the battle that a team or match answer names. A battle connection that is still up, as one whose match room
/// was left when the gate was lost, is closed first, so that the game never holds two. False, with nothing done, while
/// a battle scene shows.
bool ConnectBattle(long long matchId, const std::string& ip, int port);

/// Tells the player that a new day has reset the expedition, and then takes him to its ladder.
void ShowExpeditionReset();

}  // namespace game
