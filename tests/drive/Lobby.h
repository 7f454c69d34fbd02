#pragma once

#include <chrono>
#include <string_view>

#include "tests/drive/Driver.h"

namespace drive {

/// Makes the game think that its player has been through the lobby guide.
void SkipLobbyGuide();

/// From the boot or the login screen into the lobby, as a guest, who takes the name if he has none yet. The pop-ups
/// that greet him stay.
void EnterLobby(Driver& driver, std::string_view name);

/// Waits for the lobby, and closes its pop-ups until none is left.
void SettleLobby(Driver& driver);

/// Both, without the lobby guide.
void LogIn(Driver& driver, std::string_view name = "Ironside");

/// From whatever the game shows into a lobby without pop-ups, as a player would: on through the result pages, out by
/// the ways out of each screen, and in again from the login. Fails as `Driver::Until` does when `limit` is not enough.
void ReturnToLobby(Driver& driver, std::chrono::milliseconds limit);

}  // namespace drive
