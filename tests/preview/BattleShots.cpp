// tank-battle-shots: plays a battle of every mode, in every tank, through the real game, and writes what a player sees
// at the moments that show its pictures: the start, each tank's stages beside a friend and an enemy, the buffs, the
// pick-ups, each skill from its aim to its hit, the guards, towers and boss, a death and a new life.

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "Module/Common/BattleObjects.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/Attributes.h"
#include "Module/Interface/ICamera.h"
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IResource.h"
#include "Module/Interface/ITank.h"
#include "Module/UI/Common/Scenes.h"
#include "Proto/Common.pb.h"
#include "server/accounts/Accounts.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Pilot.h"
#include "tests/drive/Sight.h"
#include "tests/support/Paths.h"

namespace {

using namespace std::chrono_literals;
using drive::Driver;

// Kept apart from 1, which means that a run failed.
constexpr int kWrongUsage = 2;
constexpr int kStages = 4;
constexpr float kColumnGap = 250;
constexpr float kRowGap = 200;
// In the map's units, like the gaps above.
constexpr float kCloseEnough = 420;
constexpr const char* kPlayer = "Ironside";

struct Run {
    int tank;
    std::string mode;
};

/// Each tank once, and each mode at least once.
const std::vector<Run> kRuns = {{101, "chaos"}, {201, "team"},       {301, "boss"},
                                {401, "story"}, {501, "expedition"}, {601, "team"}};

// Takes one player through the scenes of a battle and names each picture after the run, such as
// team_201_start.png. It keeps only a reference to the driver, which must outlive it. The
// galleries add views of their own to the running battle and take them away again, so they leave
// its objects alone.
class Shooter {
public:
    Shooter(Driver& player, std::filesystem::path folder, std::string prefix)
        : m_player(player), m_pilot(player), m_folder(std::move(folder)), m_prefix(std::move(prefix)) {}

    // Steps once first, so that what was changed just before is in the picture.
    void Shot(const std::string& name) {
        m_player.Step();
        m_player.Shot((m_folder / (m_prefix + "_" + name + ".png")).string());
    }

    // Chaos and team battles start straight from the lobby, while the other modes pass through a
    // scene of their own. For most of these the mode names everything: boss gives btn_boss, the
    // scene boss and the battle bosswar. Only the story differs, with plot and plotwar, and it
    // needs two taps to start.
    void EnterBattle(const std::string& mode) {
        if (mode == "chaos") {
            m_player.Tap("btn_alone_war");
            return drive::GoToBattle(m_player, "chaoswar");
        }
        if (mode == "team") {
            m_player.Tap("btn_team_war");
            return drive::GoToBattle(m_player, "teamwar");
        }
        const std::string scene = mode == "story" ? "plot" : mode;
        m_player.Tap("btn_" + scene);
        m_player.Scene(scene);
        if (mode == "story") {
            m_player.Tap("pnl_plot/btn_start@2");
            m_player.Tap("pnl_plot_box/btn_start");
        } else {
            m_player.Tap("btn_start");
        }
        drive::GoToBattle(m_player, mode == "story" ? "plotwar" : mode + "war");
    }

    /// Views of the game's own kind, on the map round the host, that no object owns.
    engine::Ref<ITank> Show(int tankId, game::Side side, engine::Vec2 offset, const std::string& name) {
        engine::Ref<ITank> view = g_component->CreateTank(0, tankId, ITank::kDefaultSkin);
        // The exception ends the run's child process, which main then reports as failed.
        if (!view) throw std::runtime_error("no view of tank " + std::to_string(tankId));
        game::ShowOnMap(view, game::PositionOf(game::Host()) + offset, game::kTankZ);
        view->SetHpBorad(side);
        view->SetLevelPanel(side);
        // The last digit of the id sets the level: tank 203 shows 3 * 5 = 15.
        view->SetLevel(tankId % 10 * 5);
        view->SetName(name);
        view->SetHP(75);
        view->SetEnergy(50);
        view->Rotate(90);
        view->SetMuzzleAngle(60);
        // Kept for Clear, which is the only way these views leave the map.
        m_shown.push_back(view);
        return view;
    }

    // Each gallery ends with this, or its tanks would stand in the pictures of the next one.
    void Clear() {
        for (const auto& view : m_shown) view->removeFromParent();
        m_shown.clear();
    }

    /// The galleries are shown without the battle's overlay, which would cover half of them.
    void ShowOverlay(bool shown) { game::CurrentRoot()->setVisible(shown); }

    /// The four stages in a row, a friend's above, an enemy's below.
    void Stages(int tank) {
        // Drops the stage from the id: 301 gives 300, so the loop shows 301 to 304.
        const int first = tank / 100 * 100;
        for (int stage = 1; stage <= kStages; ++stage) {
            // 2.5 is the middle of the stages 1 to 4, so the row is centred on the host: -375,
            // -125, 125 and 375.
            const float x = (static_cast<float>(stage) - 2.5f) * kColumnGap;
            Show(first + stage, game::kSideFriend, {x, kRowGap}, "Friend " + std::to_string(stage));
            Show(first + stage, game::kSideEnemy, {x, -kRowGap}, "Enemy " + std::to_string(stage));
        }
        m_player.Wait(300ms);
        Shot("stages");
        ShowOverlay(false);
        Shot("stages_bare");
        // The battle is played through the overlay's buttons later on, so it must come back.
        ShowOverlay(true);
        Clear();
    }

    /// Every buff that has a picture on a tank of its own, and the pick-ups in a row between them.
    void BuffsAndPickUps(int tank) {
        constexpr int kBuffs = 18;
        constexpr int kColumns = 6;
        for (int buff = 1; buff <= kBuffs; ++buff) {
            // Buffs count from 1, places from 0: buff 8 is in column 1 of row 1.
            const int column = (buff - 1) % kColumns;
            const int row = (buff - 1) / kColumns;
            // Columns are 200 apart, from -500 to 500. The rows lie at 340, 100 and -140 from the
            // host, and the middle one holds the friends. Buff 8 is at (-300, 100).
            const engine::Vec2 at{(static_cast<float>(column) - 2.5f) * kColumnGap * 0.8f,
                                  (1.f - static_cast<float>(row)) * kRowGap * 1.2f + kRowGap * 0.5f};
            const auto view =
                Show(tank, row == 1 ? game::kSideFriend : game::kSideEnemy, at, "Buff " + std::to_string(buff));
            view->InsertBuff(buff);
        }
        std::vector<engine::Ref<engine::Node>> items;
        int column = 0;
        for (const auto& [id, prop] : g_config->GetAllPropConfig()) {
            const LoadedResource item = g_resource->Load(prop.res);
            // The column moves on only for a pick-up that is shown, so one without a node leaves
            // no gap in the row.
            if (!item.node) continue;
            // Gives -420, below the lowest row of tanks at -140.
            const engine::Vec2 at{(static_cast<float>(column++) - 2.5f) * kColumnGap * 0.8f, -kRowGap * 2.1f};
            game::ShowOnMap(item.node, game::PositionOf(game::Host()) + at, game::kTankZ);
            items.push_back(item.node);
        }
        ShowOverlay(false);
        m_player.Wait(400ms);
        Shot("buffs_pickups");
        ShowOverlay(true);
        Clear();
        // The pick-ups are not in m_shown, so Clear does not reach them.
        for (const auto& item : items) item->removeFromParent();
    }

    /// A death, a new life, a level up and a pick-up's burst, played on views of the tank.
    void Moments(int tank) {
        // The four moments stand side by side at -375, -125, 125 and 375, all above the host, so
        // that one picture holds them all.
        const auto dying = Show(tank, game::kSideEnemy, {-kColumnGap * 1.5f, kRowGap}, "Dying");
        const auto reliving = Show(tank, game::kSideFriend, {-kColumnGap * 0.5f, kRowGap}, "Reliving");
        // Shown as the next stage: a run in 201 levels up as 202.
        const auto levelling = Show(tank + 1, game::kSideFriend, {kColumnGap * 0.5f, kRowGap}, "Levelling");
        dying->LoadAnimation(eTankAnimation::Death);
        // Hides the tank itself once its death has started, so that it does not stand whole in the
        // pictures.
        dying->setVisible(false);
        reliving->LoadAnimation(eTankAnimation::Relive);
        levelling->LoadAnimation(eTankAnimation::LevelUp);
        // Takes the first pick-up of the table, which must have at least one.
        const auto* pickUp = &g_config->GetAllPropConfig().begin()->second;
        game::ShowEffectOnce(pickUp->effect, game::PositionOf(game::Host()) + engine::Vec2{kColumnGap * 1.5f, kRowGap});
        m_player.Wait(150ms);
        Shot("moments_early");
        // The waits add up: the second picture comes about 500 ms after the start of the effects,
        // the first at 150 ms.
        m_player.Wait(350ms);
        Shot("moments_late");
        Clear();
    }

    // Also ends when the host is down, as a dead tank would get no closer.
    void GetClose() {
        m_player.Limit(60s);
        m_pilot.FightUntil("an enemy close by", [] { return NearestEnemyDistance() < kCloseEnough || HostIsDown(); });
    }

    /// Holds the button, drags it towards the nearest enemy, and lets go; shots along the way.
    void Cast(int skill) {
        const engine::Node* place = game::CurrentRoot()->find("pnl_base/node_skill" + std::to_string(skill));
        // A skill whose button is missing or hidden is passed over without a picture.
        if (!place || !place->isShown()) return;
        const std::string name = "skill" + std::to_string(skill);
        constexpr float kDrag = 70;
        const engine::Vec2 centre = place->toWorld({});
        const engine::Vec2 way = NearestEnemy() - game::PositionOf(game::Host());
        // Without a living enemy the way is zero, and the lower limit of 1 keeps the division
        // sound: the finger then stays on the centre. With an enemy at (300, 400) the length is
        // 500 and the drag (42, 56), always 70 long.
        const float length = std::max(1.f, std::hypot(way.x, way.y));
        const engine::Vec2 aimed = centre + engine::Vec2{way.x / length * kDrag, way.y / length * kDrag};
        m_player.Down(centre);
        m_player.Wait(150ms);
        m_player.Move(aimed);
        m_player.Wait(100ms);
        // Taken while the button is still held, as letting go ends the aim.
        Shot(name + "_aim");
        m_player.Up(aimed);
        Flight(name);
    }

    void Attack() {
        m_pilot.Press(engine::Key{'J'});
        Flight("attack");
    }

    // Each wait follows the one before, so the pictures come at about 80, 250 and 550 ms after the
    // shot or cast. The long wait at the end lets its effects pass before the next one begins.
    void Flight(const std::string& name) {
        for (const auto& [after, moment] : {std::pair{80ms, "cast"}, {170ms, "flight"}, {300ms, "late"}}) {
            m_player.Wait(after);
            Shot(name + "_" + moment);
        }
        m_player.Wait(1200ms);
    }

    /// The camera follows each kind of guard, tower and boss for a moment.
    void Monsters() {
        std::set<long long> kinds;
        for (const IObject* tank : drive::BattleObjects(dc::battle::kPlayerTable)) {
            const long long type = tank->GetAttrInt64(dc::player::player_type);
            // The dead are passed over before their kind is noted, so a living one of the same
            // kind later in the list still gets its picture.
            if (type == ePlayerType::player || tank->GetAttrFloat(dc::player::cur_hp) <= 0) continue;
            if (!kinds.insert(type).second) continue;
            g_camera->SetFollow(tank->GetID());
            m_player.Wait(300ms);
            Shot("monster" + std::to_string(type) + "_" + std::to_string(m_monsterRounds));
        }
        // Hands the camera back to the host, or the pictures that follow would still show the last
        // monster.
        g_camera->SetFollow(game::HostId());
        // The round is part of the file name, so that the second call in a run does not overwrite
        // the pictures of the first.
        ++m_monsterRounds;
    }

    // Gives up quietly when the battle ends first or no new life comes within 20 s. The run then
    // has fewer pictures but does not fail.
    void DieAndLiveAgain() {
        m_player.Limit(90s);
        m_pilot.SeekDeathUntil("a death", [] { return HostIsDown() || drive::IsBattleOver(); });
        if (drive::IsBattleOver()) return;
        m_player.Wait(120ms);
        Shot("death");
        m_player.Wait(400ms);
        Shot("death_late");
        const bool lives = Holds(20s, [] { return !HostIsDown(); });
        if (!lives) return;
        m_player.Wait(150ms);
        Shot("relive");
    }

    // Splits the time into four equal parts with a picture after each. 12 s make 120 turns of 100
    // ms, so 30 for each picture, and the 31st check of the condition ends the part. A death or
    // the end of the battle stops the rest.
    void Fight(std::chrono::milliseconds time, const std::string& name) {
        constexpr int kShots = 4;
        for (int shot = 0; shot < kShots; ++shot) {
            int turns = 0;
            const int most = static_cast<int>(time / 100ms / kShots);
            m_pilot.FightUntil("a while", [&] { return ++turns > most || drive::IsBattleOver() || HostIsDown(); });
            if (drive::IsBattleOver() || HostIsDown()) return;
            Shot(name + std::to_string(shot));
        }
    }

private:
    /// Of a living enemy; the host's own place when there is none.
    static engine::Vec2 NearestEnemy() {
        // With no host, the distances are measured from the origin of the map.
        const engine::Vec2 here = game::Host() ? game::PositionOf(game::Host()) : engine::Vec2{};
        engine::Vec2 nearest = here;
        // Infinite at first, so that the first living enemy is always nearer.
        float distance = INFINITY;
        for (const IObject* tank : drive::BattleObjects(dc::battle::kPlayerTable)) {
            if (game::SideOf(tank) != game::kSideEnemy || tank->GetAttrFloat(dc::player::cur_hp) <= 0) continue;
            const engine::Vec2 way = game::PositionOf(tank) - here;
            if (std::hypot(way.x, way.y) < distance) {
                distance = std::hypot(way.x, way.y);
                nearest = game::PositionOf(tank);
            }
        }
        return nearest;
    }

    static float NearestEnemyDistance() {
        if (!game::Host()) return INFINITY;
        const engine::Vec2 way = NearestEnemy() - game::PositionOf(game::Host());
        // NearestEnemy answers with the host's own place when there is no enemy. That must not
        // count as a distance of 0, or GetClose would stop at once with nobody near.
        return way == engine::Vec2{} ? INFINITY : std::hypot(way.x, way.y);
    }

    // A host that is not there counts as down, so its health is never asked of a null pointer.
    static bool HostIsDown() { return !game::Host() || game::Host()->GetAttrFloat(dc::player::cur_hp) <= 0; }

    // Lets the game run in steps of 100 ms between the checks, up to 200 of them for 20 s. The
    // last check is after the loop, so a condition that comes true during the final wait still
    // counts.
    bool Holds(std::chrono::milliseconds limit, const std::function<bool()>& condition) {
        for (auto passed = 0ms; passed < limit; passed += 100ms) {
            if (condition()) return true;
            m_player.Wait(100ms);
        }
        return condition();
    }

    Driver& m_player;
    drive::Pilot m_pilot;
    std::filesystem::path m_folder;
    std::string m_prefix;
    std::vector<engine::Ref<ITank>> m_shown;
    int m_monsterRounds = 0;
};

// One whole run, from the login to the new life. The galleries come first, as they need only a
// host on the map. The death comes last, since it may end with the battle over or the host still
// down.
void Play(const std::filesystem::path& data, const std::filesystem::path& folder, const Run& run) {
    drive::GameRun game({.data = data, .server = {.preset = server::Preset::Veteran, .battleSeconds = 300, .seed = 5}});
    Driver& player = game.Player();
    drive::LogIn(player, kPlayer);
    Shooter shooter(player, folder, run.mode + "_" + std::to_string(run.tank));
    shooter.EnterBattle(run.mode);
    player.Wait(1500ms);
    shooter.Shot("start");
    shooter.Stages(run.tank);
    shooter.BuffsAndPickUps(run.tank);
    shooter.Moments(run.tank);
    shooter.Monsters();
    shooter.GetClose();
    shooter.Attack();
    for (int skill = 1; skill <= 3; ++skill) shooter.Cast(skill);
    shooter.Fight(12s, "fight");
    // The fight may have ended the battle or left no host, and Monsters needs both to go on.
    if (!drive::IsBattleOver() && game::Host()) shooter.Monsters();
    shooter.DieAndLiveAgain();
    // Failed checks are only printed. They do not turn the run into a failed one.
    for (const std::string& check : game.FailedChecks()) std::cerr << "failed check: " << check << '\n';
}

/// The game's modules live as long as the process, so each run has a process of its own.
bool InChild(const std::function<void()>& work) {
    // The child never returns from here, whether the work succeeds or throws. _Exit runs no static
    // destructors, and the parent's locals are not destroyed either, so the temporary folder in
    // main outlives each child.
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            std::_Exit(1);
        }
        std::_Exit(0);
    }
    int status = 0;
    // Waits for the child to end, so the runs follow one another and can share the data folder.
    waitpid(child, &status, 0);
    // A child that was ended by a signal has no exit status, and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Gives the player every tank and skin, the story's first level, and the tank of the next run.
void Equip(const std::filesystem::path& data, int tank) {
    // Opens the same folder as the game's server, so it is called between the children, while no
    // game is running.
    server::Accounts accounts({.resources = test::BuildDir() / "res", .data = data / "server"});
    // Stays 0 when no account has the player's name.
    server::AccountId player = 0;
    accounts.ForEach([&player](const server::Account& account) {
        if (account.name == kPlayer) player = account.id;
    });
    const bool equipped = accounts.Update(player, [tank](server::Account& account) {
        // 101, 201 and so on to 601: the first stage of each tank that kRuns plays.
        for (int owned = 101; owned <= 601; owned += 100) account.tanks[owned] = server::kForGood;
        account.storyStars[101] = 3;
        account.lastTank = tank;
    });
    if (!equipped) throw std::runtime_error("the player has no account");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays a battle of every mode in every tank, and writes screenshots of what happens in it.",
                 "tank-battle-shots"};
    std::string output;
    std::vector<int> only;
    app.add_option("folder", output, "Where the PNG files go")->required();
    app.add_option("--tank", only, "Only the runs in these tanks, such as 301");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "tank-battle-shots: " << error.what() << '\n';
        return kWrongUsage;
    }

    // Shared by all runs, so that the account made by the first login is there for Equip and for
    // each later game.
    const test::TempDir data;
    std::filesystem::create_directories(output);
    // This child only logs in, which gives the player an account for Equip to change.
    bool allRan = InChild([&] {
        drive::GameRun game({.data = data.Path(), .server = {.preset = server::Preset::Veteran}});
        drive::LogIn(game.Player(), kPlayer);
    });
    for (const Run& run : kRuns) {
        // An empty list means every run, while --tank 301 leaves only the boss.
        if (!only.empty() && std::ranges::find(only, run.tank) == only.end()) continue;
        Equip(data.Path(), run.tank);
        const bool ran = InChild([&] { Play(data.Path(), output, run); });
        std::cout << run.mode << " in " << run.tank << (ran ? ": done" : ": FAILED") << std::endl;
        // A failed run does not stop the others, but the exit status tells of it.
        allRan = allRan && ran;
    }
    return allRan ? 0 : 1;
}
