#pragma once

#include "Module/UI/Results/Ending.h"
#include "Module/UI/Results/LevelUpPage.h"
#include "Module/UI/Results/RankPage.h"
#include "Module/UI/Results/RewardPage.h"

namespace game {

/// What the results of all modes share.
struct Pages {
    Ending ending;
    RewardPage rewards;
    LevelUpPage levelUp;

    /// The account as it was when the battle began.
    int levelAtEntry = 0;
    Standing standingAtEntry;
};

}  // namespace game
