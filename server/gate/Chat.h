#pragma once

#include <vector>

#include "server/accounts/Account.h"

class oChatPackage;

namespace server {

class Sessions;

/// Passes a text or the address of a recording on to the listeners. One that is rude or too long goes back to its
/// sender with an error code.
void RelayChat(const Sessions& sessions, const Account& sender, const oChatPackage& chat,
               const std::vector<AccountId>& listeners);

}  // namespace server
