#pragma once

#include <algorithm>
#include <optional>

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"

namespace game {

/// Whole seconds from a time on the server's clock until now; negative for one that lies ahead.
inline long long SecondsSince(long long serverMs) {
    constexpr long long kFurthestMs = 1LL << 60;  // whatever a server sends, the difference does not overflow
    return (g_gamedata->GetServerTick() - std::clamp(serverMs, -kFurthestMs, kFurthestMs)) / 1000;
}

/// Nothing when there is no battle.
inline std::optional<long long> SecondsOfBattle() {
    const IObject* battle = g_game->GetBattle();
    if (!battle) return std::nullopt;
    return SecondsSince(battle->GetAttrInt64(dc::battle::start_time));
}

}  // namespace game
