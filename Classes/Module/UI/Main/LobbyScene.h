#pragma once

#include <functional>

#include "engine/ui/ListView.h"

enum eMatchType : int;

/// The parts of the lobby's own screen that its panels reach for. They are looked up in the current scene each time,
/// and whatever shows something does nothing in another scene.
namespace game {

inline constexpr const char* kLobbyScene = "main";

bool InLobby();
/// Offers do not pop up by themselves while the guide still leads the player.
bool IsOldEnoughForPopUps();

// The red dots on the buttons.
inline constexpr const char* kChipDot = "pnl_btn/btn_chips/img_chip_tip_dot";
inline constexpr const char* kGiftDot = "pnl_btn/btn_gift/img_tip_dot_gift";
inline constexpr const char* kMailDot = "pnl_btn/btn_mail/img_mail_tip_dot";
inline constexpr const char* kSignDot = "pnl_btn/btn_sign/img_tip_dot_sign";
inline constexpr const char* kTaskDot = "pnl_btn/btn_task/img_task_tip_dot";

void ShowInLobby(const char* path, bool visible);

/// Gives a new lobby its experience bar.
void BuildHeader(const engine::Node* root);
/// The name, the id, the level, the money, the rank and the head icon.
void ShowHeader();
/// The level and the experience bar.
void ShowLevel();

/// Locks the buttons of the modes that the account's level has not opened, and unlocks the others.
void update_gamemode_btn_status();
/// Leaves for the mode's team room or its own lobby, whatever the account's level.
void StartMode(eMatchType type);
/// The same if the mode is open; if not, the player is told.
void TryMode(eMatchType type);

/// For lists that come in pages: `onPull` hears of each end that the list has met, once the finger lets go.
void OnPullAtEnd(engine::ListView* list, bool withClick, std::function<void(engine::ListView::Edge)> onPull);

}  // namespace game
