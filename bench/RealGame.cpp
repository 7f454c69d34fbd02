#include "bench/RealGame.h"

#include "API/ICore.h"
#include "bench/Crowd.h"
#include "bench/EngineScene.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Pilot.h"

namespace bench {
namespace {

/// Enough for the tanks to have met.
constexpr int kTurnsOfFighting = 200;

drive::RunOptions OptionsFor(const std::filesystem::path& data) {
    return {.width = kScreenWidth,
            .height = kScreenHeight,
            .data = data,
            .server = {.preset = server::Preset::Veteran, .seed = 3}};
}

void JoinTheFight(drive::Driver& player) {
    drive::LogIn(player);
    player.Tap("btn_alone_war");
    drive::GoToBattle(player, "chaoswar");
    int turns = 0;
    drive::Pilot(player).FightUntil("the thick of the battle", [&turns] { return ++turns > kTurnsOfFighting; });
}

FrameCost PlayFrame(
    drive::Driver& player, const std::function<void()>& before = [] {}) {
    const double start = NowMs();
    before();
    player.Step(false);
    const double stepMs = NowMs() - start;
    FrameCost cost = DrawScene();
    cost.cpuMs += stepMs;
    return cost;
}

}  // namespace

Run MeasureBattle(const std::filesystem::path& data) {
    drive::GameRun game(OptionsFor(data));
    JoinTheFight(game.Player());
    return TimeFrames([&game] { return PlayFrame(game.Player()); });
}

Run MeasureCrowd(int crowding) {
    drive::GameRun game(OptionsFor({}));
    JoinTheFight(game.Player());
    Crowd crowd(crowding);
    return TimeFrames([&] { return PlayFrame(game.Player(), [&crowd] { crowd.KeepMoving(); }); });
}

Run MeasureLobby(const std::filesystem::path& data) {
    drive::GameRun game(OptionsFor(data));
    drive::Driver& player = game.Player();
    player.Scene("login");
    DrawScene();
    Run run{.firstFrameMs = NowMs()};

    drive::LogIn(player);
    for (const char* scene : {"store", "tanks", "chip", "friends", "plot", "boss", "expedition", "main"}) {
        const double start = NowMs();
        g_core->ReplaceScene(scene);
        PlayFrame(player);
        run.frameMs = std::max(run.frameMs, NowMs() - start);
        player.Scene(scene);
    }
    return run;
}

}  // namespace bench
