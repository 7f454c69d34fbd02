#pragma once

#include <functional>

#include "Module/Common/JsonNode.h"

namespace game {

/// See `IUIMain::response_reward_deal`. In the lobby the money bar follows.
void HandOutRewards(const JsonNode& rewards, std::function<void()> onDone = {});

// Each gives the account something that the server has already granted, and reports it.

void GainGold(int amount);
void GainDiamonds(int amount);
void GainTank(int tankId);

}  // namespace game
