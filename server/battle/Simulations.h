#pragma once

#include <filesystem>

#include "server/battle/Battle.h"

namespace server {

class Accounts;

/// Makes simulated battles, which must not outlive the factory or `accounts`. The tables are read for the first of
/// them.
BattleFactory Simulations(std::filesystem::path resources, Accounts& accounts);

}  // namespace server
