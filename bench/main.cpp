/*
 * Measures the bare window first, because its run is the divisor of most later figures, and then
 * calls each report in turn. A scene is measured in a process of its own, and its figures are
 * printed by this one as they become known. `ReportGame` keeps one server alive through four such
 * runs, whose order is bound to the hours they start at. A failure stops the remaining reports and
 * shows in the exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>
#include <iostream>

#include "bench/Crowd.h"
#include "bench/EngineScene.h"
#include "bench/Floor.h"
#include "bench/Measure.h"
#include "bench/RealGame.h"
#include "bench/ServerBattle.h"
#include "tests/support/Paths.h"

namespace {

constexpr int kWrongUsage = 2;

// Four significant digits: 12.3456 prints as 12.35. The flush shows a figure at once and leaves
// nothing buffered for a later fork to copy.
void Print(const std::string& name, double value) {
    std::printf("%s %.4g\n", name.c_str(), value);
    std::fflush(stdout);
}

// These stay in milliseconds and megabytes, so that a ratio can be turned back: a floor of 2 ms
// and a ratio of 1.5 mean 3 ms.
void ReportFloor(const bench::Run& floor) {
    Print("floor_frame_ms", floor.frameMs);
    Print("floor_first_frame_ms", floor.firstFrameMs);
    Print("floor_memory_mb", floor.peakMegabytes);
}

/// Returns the run of the single crowd.
bench::Run ReportCrowding(const std::string& prefix, const std::function<bench::Run(int crowding)>& measure,
                          const bench::Run& floor) {
    const bench::Run crowd = bench::InOwnProcess([&measure] { return measure(1); });
    const bench::Run fourfold = bench::InOwnProcess([&measure] { return measure(4); });
    Print(prefix + "_frame", crowd.frameMs / floor.frameMs);
    // Divided by the floor's median, not its 99th percentile, so that it compares directly with
    // the line above.
    Print(prefix + "_frame_p99", crowd.frameP99Ms / floor.frameMs);
    Print(prefix + "_cpu", crowd.cpuMs / floor.frameMs);
    Print(prefix + "_draw_calls", crowd.drawCalls);
    // How CPU time grows with four times the crowd: 2 ms growing to 7 gives 3.5, and 4 would be
    // growth in step with the crowd.
    Print(prefix + "_growth", fourfold.cpuMs / crowd.cpuMs);
    return crowd;
}

void ReportEngine(const bench::Run& floor) {
    Print("engine_memory",
          ReportCrowding("engine", bench::MeasureEngineScene, floor).peakMegabytes / floor.peakMegabytes);
}

/// The hours of game time at which the runs against one server begin.
enum Hour { kBattleHour, kLobbyHour, kCrowdHour, kFourfoldCrowdHour };

void ReportGame(const bench::Run& floor) {
    // Declared before the server, so that the folders outlive it.
    const test::TempDir serverData;
    const test::TempDir gameData;
    bench::ServerProcess server({.resources = test::BuildDir() / "res",
                                 .data = serverData.Path(),
                                 .preset = server::Preset::Veteran,
                                 .seed = 3});
    const bench::Run battle =
        bench::InOwnProcess([&] { return bench::MeasureBattle(server, kBattleHour, gameData.Path()); });
    // Comes after the battle, which has already started the game once in `gameData`.
    const bench::Run lobby =
        bench::InOwnProcess([&] { return bench::MeasureLobby(server, kLobbyHour, gameData.Path()); });
    Print("battle_frame", battle.frameMs / floor.frameMs);
    ReportCrowding(
        "crowd",
        [&server](int crowding) {
            // The single crowd runs first and needs the earlier hour.
            return bench::MeasureCrowd(server, crowding == 1 ? kCrowdHour : kFourfoldCrowdHour, crowding);
        },
        floor);
    Print("dispatch", bench::MeasureDispatch());
    Print("scene_switch", lobby.frameMs / floor.frameMs);
    Print("start", lobby.firstFrameMs / floor.firstFrameMs);
    Print("memory", battle.peakMegabytes / floor.peakMegabytes);
    Print("memory_peak_mb", battle.peakMegabytes);
    Print("memory_pictures_mb", battle.peakPicturesMegabytes);
    Print("memory_sound_mb", battle.peakSoundMegabytes);
    // The peak is the kernel's, while the split is from the largest moment noted, so any gap
    // between the two falls in here: 300 less 120 and 30 leaves 150.
    Print("memory_rest_mb", battle.peakMegabytes - battle.peakPicturesMegabytes - battle.peakSoundMegabytes);
}

void ReportServer(const bench::Run& /*floor*/) {
    Print("server_times_real_time", bench::MeasureServerBattle());
}

// One signature for all, so that `main` can loop over them; the order here is the order of the
// output.
constexpr void (*kReports[])(const bench::Run& floor) = {ReportFloor, ReportEngine, ReportGame, ReportServer};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures speed and memory, as ratios to a bare window measured in the same run.", "tank-bench");
    try {
        app.add_flag("--report")->description("Prints every figure as a line of name and value")->required();
        int frames = bench::kTimedFrames;
        app.add_option("--frames", frames)
            ->description("Times this many frames of each scene instead of 300, for rougher figures sooner")
            ->check(CLI::Range(1, 100'000));
        app.parse(argc, argv);
        // Has to come before the first fork, since each child starts with a copy of the setting.
        bench::SetTimedFrames(frames);
        const bench::Run floor = bench::InOwnProcess(bench::MeasureFloor);
        for (const auto report : kReports) report(floor);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // A request for help also arrives as an exception, of a type derived from `ParseError`, so
        // this handler has to stand before the next.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "tank-bench: " << error.what() << '\n';
        return kWrongUsage;
    } catch (const std::exception& error) {
        std::cerr << "tank-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
