#pragma once

#include <map>

#include "Module/Interface/AccountRecords.h"

namespace game {

/// All records of the logged-in player.
struct Account {
    AccountInfo info;
    AccountTanks tanks;
    ChipPack chips;
    UnlockedSlotInfo slots;
    PlanSlots plans;
    AccountDetail detail;
    Friends friends;
    /// By match type, the level that opens it.
    std::map<int, int> unlockLevels;
};

}  // namespace game
