#include "bench/RealGame.h"

#include "API/ICore.h"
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

FrameCost PlayFrame(drive::Driver& player) {
    player.Step();
    return DrawScene();
}

}  // namespace

Run MeasureBattle(const std::filesystem::path& data) {
    drive::GameRun game(OptionsFor(data));
    drive::Driver& player = game.Player();
    drive::LogIn(player);
    player.Tap("btn_alone_war");
    drive::GoToBattle(player, "chaoswar");
    int turns = 0;
    drive::Pilot(player).FightUntil("the thick of the battle", [&turns] { return ++turns > kTurnsOfFighting; });
    return TimeFrames([&player] { return PlayFrame(player); });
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
