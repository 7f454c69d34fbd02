#pragma once

#include <string>
#include <vector>

#include "Module/UI/Results/RankPage.h"

namespace game {

/// Whether this "rank_num" of a team battle is a winner's.
bool IsTeamWin(int outcome);

/// One player's row of the result of a chaos or team battle.
struct PlayerResult {
    long long account = 0;
    /// His place in a chaos battle, or the `eTeamRank` of a team battle.
    int place = 0;
    /// After the battle, as are the account's level and experience.
    Standing standing = {};
    int kills = 0;
    int deaths = 0;
    int score = 0;
    int gameLevel = 0;
    int accountLevel = 0;
    int accountExp = 0;
    int rewardExp = 0;
    int gold = 0;
    int chipId = 0;
    int battlesLeft = 0;
    int tankId = 0;
    int skinId = 0;
    /// Team battles only.
    int assists = 0;
    long long group = 0;
};

/// The complete rows of a settlement's JSON text, in the server's order.
std::vector<PlayerResult> ReadPlayerResults(const std::string& json, bool isTeamBattle);

/// Fills what the rows of both data pages have.
void ShowPlayerResult(const engine::Node* row, const PlayerResult& result);

/// Each takes the player's own row.
void TrackChaosResult(const PlayerResult& own);
void TrackTeamResult(const PlayerResult& own);
void ApplyToAccount(const PlayerResult& own, bool isTeamBattle, int levelAtEntry);

}  // namespace game
