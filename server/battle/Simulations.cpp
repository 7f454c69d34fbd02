/*
 * Makes a battle factory that reads the catalog for its first battle and keeps it for the later
 * ones.
 */
#include "server/battle/Simulations.h"

#include "server/battle/Simulation.h"

namespace server {

BattleFactory Simulations(std::filesystem::path resources, Accounts& accounts) {
    // Shared, because a `std::function` may be copied and all copies must use the same catalog.
    const auto catalog = std::make_shared<std::optional<battle::Catalog>>();
    return [resources = std::move(resources), &accounts, catalog](const Match& wanted) -> std::unique_ptr<Battle> {
        if (!*catalog) catalog->emplace(resources);
        return std::make_unique<battle::Simulation>(battle::Setting{**catalog, accounts, wanted});
    };
}

}  // namespace server
