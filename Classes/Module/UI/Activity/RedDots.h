#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace game {

/// Which activities want the player's attention: those he has never looked at, and those where a reward waits. The
/// lobby's button has a dot while any does. What he has seen is kept in the setting named by his account id.
class RedDots {
public:
    /// Begins anew from the setting and the activities that are open.
    void Restore(const std::vector<int>& openIds);
    /// The server's word on an activity, which overrules what the player has seen.
    void SetRewardsWaiting(int id, int count);

    /// Puts the dot out, unless a reward waits.
    void LookAt(int id);
    /// After a reward is taken: puts it out when that was the last one waiting.
    void JudgeActivtyRedPoint(int id);

    /// Marks the activity seen.
    void DecisionNoRedDotsActivity(int id);
    /// Marks it red.
    void DecisionRedDotsActivity(int id);

    bool IsRed(int id) const { return m_red.contains(id); }
    bool IsSeen(int id) const { return std::ranges::count(m_seen, id) > 0; }
    void ShowLobbyDot() const;

private:
    int RewardsWaiting(int id) const;
    void DeleteRedDotsActivity(int id);
    void DeleteNoRedDotsActivity(int id);
    void AddUserNoPointActivity() const;

    std::vector<int> m_seen;
    std::set<int> m_red;
    std::map<int, int> m_rewardsWaiting;
};

}  // namespace game
