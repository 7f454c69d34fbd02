#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/timer/TimerMgr.h"
#include "Module/DCCenter/DCCenter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "server/accounts/Accounts.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Pilot.h"
#include "tests/drive/Sight.h"

namespace {

using namespace std::chrono_literals;
using drive::Driver;
using drive::FindInSight;
using drive::IsBattleOver;

/// Enough for a battle to be a battle, and short enough for thirty of them to take a few minutes.
constexpr int kBattleSeconds = 20;
/// The short form; `TANK_LOAD_BATTLES` asks for another number.
constexpr int kShortRun = 7;
/// Memory may still settle over the first battles: the caches fill as each mode is first seen.
constexpr int kSettledBattle = 5;
constexpr double kMostGrowthOfMemory = 0.05;
constexpr double kNodeSwing = 0.02;
constexpr int kBattlesToSeeASettling = 6;
/// A few new glyphs, such as the digits of a score at a size not seen before.
constexpr int kTexturesOfNewGlyphs = 4;
constexpr int kTutorialLevel = 101;

/// The address sanitizer holds freed memory back on purpose, so only the plain build's memory tells of a leak.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

int BattlesToPlay() {
    const char* asked = std::getenv("TANK_LOAD_BATTLES");
    return asked ? std::atoi(asked) : kShortRun;
}

/// How many entries a folder of /proc has.
int EntriesOf(const std::filesystem::path& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(line.find_first_not_of(" \t", 6)));
    }
    return 0;
}

/// What the process holds while it shows the lobby.
struct Level {
    int nodes = 0;
    int textures = 0;
    int objects = 0;
    int timers = 0;
    int descriptors = 0;
    int threads = 0;
    long residentKb = 0;

    static Level Now() {
        return {.nodes = engine::Node::liveCount(),
                .textures = engine::Texture::liveCount(),
                .objects = static_cast<int>(static_cast<game::DCCenter*>(g_dccenter)->Objects().size()),
                .timers = static_cast<int>(
                    static_cast<const tcore::TimerMgr*>(tcore::TimerMgr::GetInstance())->LiveTimers().size()),
                .descriptors = EntriesOf("/proc/self/fd"),
                .threads = EntriesOf("/proc/self/task"),
                .residentKb = ResidentKilobytes()};
    }

    /// What must come back exactly.
    auto Exact() const { return std::tie(objects, timers, descriptors, threads); }
};

void Print(int battle, std::string_view mode, const Level& level) {
    std::printf(
        "battle %2d %-10s nodes %5d textures %4d objects %3d timers %3d descriptors %3d threads %2d rss %ld kB\n",
        battle, std::string(mode).c_str(), level.nodes, level.textures, level.objects, level.timers, level.descriptors,
        level.threads, level.residentKb);
    std::fflush(stdout);
}

void Fight(Driver& player) {
    drive::Pilot(player).FightUntil("the end of the battle", IsBattleOver);
}

void Open(Driver& player, const std::string& mode) {
    player.Tap("btn_" + mode);
    player.Scene(mode);
}

void PlayChaos(Driver& player) {
    player.Tap("btn_alone_war");
    drive::GoToBattle(player, "chaoswar");
    Fight(player);
    drive::PassResults(player, "main");
}

void PlayTeam(Driver& player) {
    player.Tap("btn_team_war");
    drive::GoToBattle(player, "teamwar");
    Fight(player);
    drive::PassResults(player, "main");
}

void PlayBoss(Driver& player) {
    Open(player, "boss");
    player.Tap("btn_start");
    drive::GoToBattle(player, "bosswar");
    Fight(player);
    drive::PassResults(player, "main");
}

void PlayStory(Driver& player) {
    Open(player, "plot");
    player.Tap("pnl_plot/btn_start@2");
    player.Tap("pnl_plot_box/btn_start");
    drive::GoToBattle(player, "plotwar");
    Fight(player);
    drive::PassResults(player, "plot");
    player.Tap("btn_back");
}

/// Plays on in a bought tank when the first is lost, so that the expedition's tanks do not run out.
void PlayExpedition(Driver& player) {
    Open(player, "expedition");
    player.Tap("btn_start");
    drive::GoToBattle(player, "expeditionwar");
    drive::Pilot(player).FightUntil("the end of the battle",
                                    [] { return IsBattleOver() || FindInSight("btn_give_up") != nullptr; });
    if (!IsBattleOver()) {
        player.Tap("btn_give_up");
        player.Tap("btn_yes");
    }
    drive::PassResults(player, "expedition");
    player.Tap("btn_back");
}

struct Mode {
    std::string_view name;
    void (*play)(Driver& player);
};

/// The boss lets a player fight him five times a day, so he comes once in six battles.
constexpr Mode kRotation[] = {{"chaos", PlayChaos},           {"team", PlayTeam}, {"story", PlayStory},
                              {"expedition", PlayExpedition}, {"boss", PlayBoss}, {"team", PlayTeam}};

void BackInTheLobby(Driver& player) {
    drive::SettleLobby(player);
    player.Wait(1s);
}

/// The tutorial's level has a flow of its own, so it is booked as won for an account made in a first start.
void PassTheTutorial(const std::filesystem::path& data) {
    server::Accounts accounts({.resources = test::BuildDir() / "res", .data = data / "server"});
    server::AccountId player = 0;
    accounts.ForEach([&player](const server::Account& account) { player = account.id; });
    ASSERT_TRUE(accounts.Update(player, [](server::Account& account) { account.storyStars[kTutorialLevel] = 3; }));
}

drive::RunOptions OptionsFor(const std::filesystem::path& data) {
    return {.data = data, .server = {.preset = server::Preset::Veteran, .battleSeconds = kBattleSeconds, .seed = 7}};
}

TEST(Load, BattlesInARowOverEveryModeLeaveTheLobbyAsItWas) {
    const test::TempDir data;
    EXPECT_EXIT(
        {
            drive::GameRun run(OptionsFor(data.Path()));
            drive::LogIn(run.Player());
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
    PassTheTutorial(data.Path());

    drive::GameRun run(OptionsFor(data.Path()));
    Driver& player = run.Player();
    drive::LogIn(player);
    player.Limit(60s);
    BackInTheLobby(player);
    Print(0, "lobby", Level::Now());

    // The level is taken once every mode has been seen, when every cache that a battle fills has begun to fill.
    const int battles = BattlesToPlay();
    std::vector<Level> after(battles + 1);
    for (int battle = 1; battle <= battles; ++battle) {
        const Mode& mode = kRotation[(battle - 1) % std::size(kRotation)];
        mode.play(player);
        BackInTheLobby(player);
        after[battle] = Level::Now();
        Print(battle, mode.name, after[battle]);
        EXPECT_EQ(after[battle].objects, 0) << "objects of the data centre after battle " << battle;
    }
    const int levelBattle = static_cast<int>(std::size(kRotation));
    ASSERT_GT(battles, levelBattle);
    const Level& level = after[levelBattle];
    for (int battle = levelBattle + 1; battle <= battles; ++battle) {
        EXPECT_EQ(after[battle].Exact(), level.Exact()) << "objects, timers, descriptors and threads after " << battle;
        // Pools and panels that the modules keep are as large as the last battle needed.
        EXPECT_NEAR(after[battle].nodes, level.nodes, level.nodes * kNodeSwing) << "nodes after battle " << battle;
    }
    // Glyphs and pictures are cached as they are first seen, fewer with each battle: a leak goes on at one pace.
    const int middle = (levelBattle + battles) / 2;
    if (battles - middle >= kBattlesToSeeASettling) {
        EXPECT_LE(after[battles].textures - after[middle].textures,
                  (after[middle].textures - level.textures) / 2 + kTexturesOfNewGlyphs)
            << "textures at battles " << levelBattle << ", " << middle << " and " << battles;
    }
    if (!kUnderAddressSanitizer) {
        EXPECT_LT(after[battles].residentKb, after[kSettledBattle].residentKb * (1 + kMostGrowthOfMemory))
            << "resident kB after battle " << kSettledBattle << " and after battle " << battles;
    }
    EXPECT_THAT(run.FailedChecks(), testing::IsEmpty());
}

}  // namespace
