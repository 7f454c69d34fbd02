#pragma once

#include "engine/scene/Node.h"

class oSERVER_KPI_PUSH;

namespace game {

/// Shows who has hurt the boss how much, in a boss scene's "pnl_contribute_rank". The first push of a battle settles
/// how many rows there are.
void ShowContributions(const engine::Node* panel, const oSERVER_KPI_PUSH& push);

}  // namespace game
