#pragma once

#include <string>
#include <string_view>

#include "server/accounts/Account.h"

namespace server {

/// An account as it is stored: a JSON object with the names of its members.
std::string EncodeAccount(const Account& account);
/// A member that the text lacks keeps its default. Throws `std::exception` when the text is no account.
Account DecodeAccount(std::string_view text);

}  // namespace server
