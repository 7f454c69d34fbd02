/*
 * Brings the real game to a battle, a crowded battle or the lobby by script, and times it there.
 * Each run owns a `GameRun`, whose pump passes the game's time to the server and notes the memory.
 * The server keeps pace while the script logs in and joins, and is let loose before the timed
 * frames. The battle runs check afterwards that the scene was the one the figures stand for, and
 * throw if not.
 */
#include "bench/RealGame.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "API/ICore.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Interface/Attributes.h"
#include "Module/Interface/ITable.h"
#include "bench/Crowd.h"
#include "bench/EngineScene.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Pilot.h"

namespace bench {
namespace {

/// Enough for the tanks to have met.
constexpr int kTurnsOfFighting = 200;

// The pump holds a reference to `server`, which has to outlive the run.
drive::RunOptions OptionsFor(ServerProcess& server, int hour, const std::filesystem::path& data) {
    return {.width = kScreenWidth,
            .height = kScreenHeight,
            .data = data,
            .updateUrl = server.UpdateUrl(),
            .serverKeepsGameTime = true,
            .later = std::chrono::hours(hour),
            .pump = [&server] {
                server.TellTime();
                NoteMemory();
            }};
}

/// Each run that starts in a new folder is a new player, who needs a name of his own.
void JoinTheFight(drive::Driver& player, std::string_view name = "Ironside") {
    drive::LogIn(player, name);
    player.Tap("btn_alone_war");
    drive::GoToBattle(player, "chaoswar");
    int turns = 0;
    // The condition counts its own calls: it is false 200 times and true on the 201st.
    drive::Pilot(player).FightUntil("the thick of the battle", [&turns] { return ++turns > kTurnsOfFighting; });
}

/// Throws unless the running battle holds ten players' tanks.
void ExpectTenTanks() {
    constexpr std::size_t kTanksOfTheBattle = 10;
    // A missing table counts as no tanks, so it ends in the exception below as well.
    const ITable* table = game::BattleTable(dc::battle::kPlayerTable);
    const std::vector<long long> ids = table ? table->CopyColumn(dc::kKeyColumn) : std::vector<long long>();
    const auto tanks = static_cast<std::size_t>(std::ranges::count_if(ids, [](long long id) {
        const IObject* tank = game::FindTank(id);
        return tank && game::IsPlayerTank(tank);
    }));
    if (tanks != kTanksOfTheBattle) {
        throw std::runtime_error("the battle holds " + std::to_string(tanks) + " players' tanks, not " +
                                 std::to_string(kTanksOfTheBattle));
    }
}

/// `arrive` gives the game what the network brought in the frame.
FrameCost PlayFrame(
    drive::Driver& player, const std::function<void()>& arrive = [] {}) {
    const double start = NowMs();
    arrive();
    player.Step(false);
    const double stepMs = NowMs() - start;
    FrameCost cost = DrawScene();
    // Network input, game step and drawing add up: a 3 ms step and 2 ms of drawing make 5 ms.
    cost.cpuMs += stepMs;
    return cost;
}

}  // namespace

Run MeasureBattle(ServerProcess& server, int hour, const std::filesystem::path& data) {
    drive::GameRun game(OptionsFor(server, hour, data));
    JoinTheFight(game.Player());
    // This flag lives in the calling process's copy of `server`, not in the shared memory. A run
    // in a forked process therefore leaves it on for the next run.
    server.KeepPace(false);
    const Run run = TimeFrames([&game] { return PlayFrame(game.Player()); });
    ExpectTenTanks();
    return run;
}

Run MeasureCrowd(ServerProcess& server, int hour, int crowding) {
    drive::GameRun game(OptionsFor(server, hour, {}));
    JoinTheFight(game.Player(), crowding == 1 ? "Bulwark" : "Rampart");
    Crowd crowd(crowding);
    server.KeepPace(false);
    const Run run = TimeFrames([&] {
        // Outside the CPU time that `PlayFrame` takes, though inside the whole frame's time;
        // `Deliver` counts in both.
        crowd.Prepare();
        return PlayFrame(game.Player(), [&crowd] { crowd.Deliver(); });
    });
    crowd.ExpectOnScreen();
    return run;
}

Run MeasureLobby(ServerProcess& server, int hour, const std::filesystem::path& data) {
    // Off from the start, so that the first frame does not wait for the server's rounds.
    server.KeepPace(false);
    drive::GameRun game(OptionsFor(server, hour, data));
    drive::Driver& player = game.Player();
    player.Scene("login");
    DrawScene();
    Run run{.firstFrameMs = NowMs()};

    server.KeepPace(true);
    drive::LogIn(player);
    server.KeepPace(false);
    for (const char* scene : {"store", "tanks", "chip", "friends", "plot", "boss", "expedition", "main"}) {
        const double start = NowMs();
        g_core->ReplaceScene(scene);
        PlayFrame(player);
        // Keeps the slowest switch: 12, 30 and 18 ms give 30. The clock is read before the
        // driver's own call for the scene below.
        run.frameMs = std::max(run.frameMs, NowMs() - start);
        player.Scene(scene);
    }
    return run;
}

}  // namespace bench
