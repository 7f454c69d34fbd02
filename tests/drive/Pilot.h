#pragma once

#include <functional>
#include <random>
#include <set>

#include "tests/drive/Driver.h"

class IObject;

namespace drive {

/// Plays a battle with the keys and the skill buttons, as a patient beginner would.
class Pilot {
public:
    using Condition = std::function<bool()>;

    explicit Pilot(Driver& driver) : m_driver(driver) {}

    // Each goes on until the condition holds, and fails as `Driver::Until` does when that takes too long.

    /// Makes for the nearest enemy, and fires and casts once it is in range.
    void FightUntil(std::string_view what, const Condition& done);
    /// Makes for the nearest enemy that can move, and never fires.
    void SeekDeathUntil(std::string_view what, const Condition& done);
    void DriveUntil(std::string_view what, engine::Vec2 goal, const Condition& done);

    void Press(engine::Key key);
    /// Taps skill button 1, 2 or 3.
    void Cast(int skill);

private:
    void Repeat(std::string_view what, const Condition& done, const std::function<void()>& turn);
    void SteerTo(engine::Vec2 goal);
    void WriggleFree();
    void Hold(const std::set<char>& keys);

    Driver& m_driver;
    std::set<char> m_held;
    engine::Vec2 m_steeredFrom;
    std::minstd_rand m_chance;
};

/// The objects of one of the battle's tables, such as `dc::battle::kPropTable`.
std::vector<IObject*> BattleObjects(int table);

/// From a mode's start button through its guide, the team room and the match room into the battle of that scene.
void GoToBattle(Driver& driver, std::string_view battleScene);
/// The buttons that lead on from the end of a battle and from its result pages.
inline constexpr std::string_view kContinueButtons[] = {"pnl_levelup/btn_confirm", "btn_continue",
                                                        "btn_continue_to_reward",  "btn_continue_to_rank_teamwar",
                                                        "btn_continue_to_rank",    "btn_continue_on_bossover",
                                                        "btn_continue_to_enddata"};

/// Whether the battle has ended and shows its way on.
bool IsBattleOver();
/// Continues through the result pages, however many there are, into the scene after them.
void PassResults(Driver& driver, std::string_view nextScene);

}  // namespace drive
