/*
 * Plays a battle by reading the live game state and answering with key and finger events through
 * the driver. The fighting and driving loops hand a turn to Repeat, which runs it until their
 * condition holds. A turn picks a target, finds the next corner around the walls and turns the
 * direction into held keys, which m_held carries from turn to turn. GoToBattle and PassResults
 * work on screens instead: they look for a known button, press it and look again.
 */
#include "tests/drive/Pilot.h"

#include <cmath>
#include <deque>
#include <map>

#include "Module/Common/BattleObjects.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/IDCCenter.h"
#include "Module/Interface/IMap.h"
#include "Module/Interface/ITable.h"
#include "Module/UI/Common/Scenes.h"
#include "tests/drive/Sight.h"

namespace drive {
namespace {

using namespace std::chrono_literals;
using Cell = std::pair<int, int>;

constexpr auto kTurn = 100ms;
// At 100 ms a turn this is five minutes, before the last wait in Repeat.
constexpr int kMostTurns = 3000;
constexpr int kMostStepsToBattle = 20;
constexpr int kTurnsBetweenCasts = 15;
constexpr float kHalfCell = 48;
constexpr float kFiringRange = 520;
/// Closer than this to where he is going, the pilot does not steer along that axis.
constexpr float kNearEnough = 20;

constexpr std::string_view kStartButtons[] = {"pnl_guide_complete/btn_start", "pnl_guide/pnl_btn/btn_arrow_right",
                                              "btn_match"};

float Distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A grown tank is wider than a cell, so the pilot's ways lead along the corners at which four free cells meet. A corner
// goes by the cell to its lower left.

Cell CornerNear(engine::Vec2 point) {
    // Taking half a cell off before the lookup gives the corner nearest to the point, not the cell
    // that holds it. With cells 96 wide, a point up to 48 to either side of a corner gives that
    // corner.
    return {g_map->GetGridX(point.x - kHalfCell, game::CurrentMap()),
            g_map->GetGridY(point.y - kHalfCell, game::CurrentMap())};
}

engine::Vec2 PlaceOf(Cell corner) {
    return {static_cast<float>(g_map->GetPixelX(corner.first, game::CurrentMap())) + kHalfCell,
            static_cast<float>(g_map->GetPixelY(corner.second, game::CurrentMap())) + kHalfCell};
}

bool IsFree(Cell corner) {
    const engine::Vec2 place = PlaceOf(corner);
    for (const float x : {place.x - kHalfCell, place.x + kHalfCell}) {
        for (const float y : {place.y - kHalfCell, place.y + kHalfCell}) {
            if (g_map->CheckIfBlock(static_cast<int>(x), static_cast<int>(y), game::CurrentMap())) return false;
        }
    }
    return true;
}

/// The next point on a shortest way around the walls, or the goal itself when it is close or there is no such way.
engine::Vec2 NextWaypoint(engine::Vec2 from, engine::Vec2 goal) {
    const Cell start = CornerNear(from);
    // The search runs backwards, from the goal to the start, so the corner that first reaches the
    // start is the next one to drive to and no path has to be kept.
    std::deque<Cell> open = {CornerNear(goal)};
    std::set<Cell> seen = {open.front()};
    // Ends without a step when both points share a corner, and with an empty queue when walls part
    // them. Either way the goal itself is returned.
    for (; !open.empty() && open.front() != start; open.pop_front()) {
        const auto [column, row] = open.front();
        for (const Cell& next :
             {Cell{column + 1, row}, Cell{column - 1, row}, Cell{column, row + 1}, Cell{column, row - 1}}) {
            // Tested before IsFree, since the tank may be nearest to a corner that counts as
            // blocked and still needs a way out.
            if (next == start) return PlaceOf(open.front());
            if (seen.insert(next).second && IsFree(next)) open.push_back(next);
        }
    }
    return goal;
}

bool HasLineOfFire(engine::Vec2 from, engine::Vec2 to) {
    constexpr int kSamples = 24;
    for (int sample = 1; sample < kSamples; ++sample) {
        const engine::Vec2 point = from + (to - from) * (static_cast<float>(sample) / kSamples);
        if (g_map->CheckMissleIfBlock(static_cast<int>(point.x), static_cast<int>(point.y), game::CurrentMap()))
            return false;
    }
    return true;
}

/// A crate is an enemy too, but one that never fights back.
enum class Among { All, Moving };

std::optional<engine::Vec2> NearestEnemy(Among among) {
    std::optional<engine::Vec2> nearest;
    const engine::Vec2 here = game::PositionOf(game::Host());
    for (const IObject* tank : BattleObjects(dc::battle::kPlayerTable)) {
        if (game::SideOf(tank) != game::kSideEnemy || tank->GetAttrFloat(dc::player::cur_hp) <= 0) continue;
        if (among == Among::Moving && tank->GetAttrFloat(dc::player::speed) <= 0) continue;
        const engine::Vec2 there = game::PositionOf(tank);
        if (!nearest || Distance(here, there) < Distance(here, *nearest)) nearest = there;
    }
    return nearest;
}

}  // namespace

std::vector<IObject*> BattleObjects(int table) {
    std::vector<IObject*> objects;
    const ITable* rows = game::BattleTable(table);
    for (int row = 0; rows && row < rows->RowCount(); ++row) {
        if (IObject* object = g_dccenter->FindObject(rows->GetRow(row)->GetDataInt64(0))) objects.push_back(object);
    }
    return objects;
}

void Pilot::Repeat(std::string_view what, const Condition& done, const std::function<void()>& turn) {
    for (int turns = 0; turns < kMostTurns && !done(); ++turns) {
        // The turns use the player's tank and the map unchecked, so while either is missing the
        // pilot only waits.
        if (game::Host() && game::CurrentMap()) turn();
        m_driver.Wait(kTurn);
    }
    // Lets go of the keys before the last wait. Until finds the condition already true, or gives
    // it one more chance before it fails.
    Hold({});
    m_driver.Until(what, done);
}

void Pilot::FightUntil(std::string_view what, const Condition& done) {
    int shots = 0;
    Repeat(what, done, [&] {
        const engine::Vec2 here = game::PositionOf(game::Host());
        const std::optional<engine::Vec2> enemy = NearestEnemy(Among::All);
        if (!enemy) return Hold({});
        if (Distance(here, *enemy) > kFiringRange || !HasLineOfFire(here, *enemy)) return SteerTo(*enemy);
        Hold({});
        Press(engine::Key{'J'});
        // Shot 15 casts skill 2, shot 30 skill 3, shot 45 skill 1, and so on round.
        if (++shots % kTurnsBetweenCasts == 0) Cast(shots / kTurnsBetweenCasts % 3 + 1);
    });
}

void Pilot::SeekDeathUntil(std::string_view what, const Condition& done) {
    Repeat(what, done, [this] {
        if (const std::optional<engine::Vec2> enemy = NearestEnemy(Among::Moving)) SteerTo(*enemy);
    });
}

void Pilot::DriveUntil(std::string_view what, engine::Vec2 goal, const Condition& done) {
    Repeat(what, done, [this, goal] { SteerTo(goal); });
}

void Pilot::Press(engine::Key key) {
    m_driver.KeyDown(key);
    m_driver.KeyUp(key);
}

void Pilot::Cast(int skill) {
    const engine::Node* place = game::CurrentRoot()->find("pnl_base/node_skill" + std::to_string(skill));
    if (!place || !place->isShown()) return;
    const engine::Vec2 centre = place->toWorld({});
    m_driver.Down(centre);
    m_driver.Up(centre);
}

void Pilot::SteerTo(engine::Vec2 goal) {
    const engine::Vec2 here = game::PositionOf(game::Host());
    // No movement since the last call although keys are held means that the tank is stuck.
    // WriggleFree leaves no key held, so the next call steers again instead of wriggling twice in
    // a row.
    if (std::exchange(m_steeredFrom, here) == here && !m_held.empty()) return WriggleFree();
    const engine::Vec2 way = NextWaypoint(here, goal) - here;
    std::set<char> keys;
    // Each axis is decided alone: a way of (50, -10) holds only F, one of (50, -30) holds F and D.
    if (std::abs(way.x) > kNearEnough) keys.insert(way.x > 0 ? 'F' : 'S');
    if (std::abs(way.y) > kNearEnough) keys.insert(way.y > 0 ? 'E' : 'D');
    Hold(keys);
}

/// A tank that catches a wall with its corner stops dead. A short move in some direction gets it clear sooner or later.
void Pilot::WriggleFree() {
    constexpr std::string_view kDirections = "ESDF";
    constexpr int kMostFrames = 8;
    Hold({});
    Hold({kDirections[m_chance() % kDirections.size()]});
    // One to eight frames. The generator keeps its default seed, so each new Pilot draws the same
    // sequence.
    for (auto frames = m_chance() % kMostFrames + 1; frames > 0; --frames) m_driver.Step();
    Hold({});
}

void Pilot::Hold(const std::set<char>& keys) {
    // Sends only the differences: from E and F to D and F, D goes down, E comes up and F stays
    // down without a break.
    for (const char key : keys) {
        if (!m_held.contains(key)) m_driver.KeyDown(engine::Key{key});
    }
    for (const char key : std::exchange(m_held, keys)) {
        if (!keys.contains(key)) m_driver.KeyUp(engine::Key{key});
    }
}

void GoToBattle(Driver& driver, std::string_view battleScene) {
    const auto arrived = [battleScene] { return game::InScene(battleScene) && game::Host(); };
    const auto next = []() -> std::string_view {
        if (game::CurrentLayer()->IsLoading()) return {};
        const auto* button = std::ranges::find_if(kStartButtons, FindInSight);
        return button == std::end(kStartButtons) ? "" : *button;
    };
    for (int steps = 0; steps < kMostStepsToBattle && !arrived(); ++steps) {
        driver.Until("the next step to the battle", [&] { return arrived() || !next().empty(); });
        if (!arrived()) driver.Try(next());
        driver.Wait(300ms);
    }
    driver.Scene(battleScene);
}

bool IsBattleOver() {
    return std::ranges::any_of(kContinueButtons, FindInSight);
}

void PassResults(Driver& driver, std::string_view nextScene) {
    // The hand-out tells in a notice when it pays a reward in gold instead.
    const auto hasNotice = [] { return FindInSight("btn_yes") != nullptr; };
    while (true) {
        driver.Until("a result page or the scene after it",
                     [&] { return game::InScene(nextScene) || hasNotice() || IsBattleOver(); });
        if (game::InScene(nextScene)) return driver.Scene(nextScene);
        // The wait is over and the scene is not there, so without a notice a continue button must
        // be in sight, and the search finds one to dereference.
        driver.Tap(hasNotice() ? "btn_yes" : *std::ranges::find_if(kContinueButtons, FindInSight));
    }
}

}  // namespace drive
