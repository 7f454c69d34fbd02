#pragma once

#include <string>

#include "API/ISceneLayer.h"

namespace game {

/// An alert with the button "OK" over the current scene; a notice is one titled "Note".
void ShowAlert(const std::string& title, const std::string& text, tcore::DialogCallback onOk = {});
void ShowNotice(const std::string& text, tcore::DialogCallback onOk = {});

/// A question with the buttons "OK" and "cancel".
void Ask(const std::string& text, tcore::DialogCallback onYes, tcore::DialogCallback onNo = {},
         const std::string& title = "Note");

/// For a message that cannot be sent because its connection is not up.
void ShowNetworkWarning();
void ShowUnderDevelopment();

/// Whether the account has reached the level that opens a function. When it has not, the player is told.
bool RequireLevel(int level);

}  // namespace game
