#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IConnection.h"
#include "Module/UI/Common/Scenes.h"
#include "engine/io/Files.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Pilot.h"
#include "tests/drive/Sight.h"
#include "tests/faults/servers/Hostility.h"
#include "tests/support/Surroundings.h"

namespace {

using namespace std::chrono_literals;
using drive::Driver;
using testing::IsEmpty;

/// Short, so that leaving a battle does not wait long for its end.
constexpr int kBattleSeconds = 20;
constexpr std::string_view kGuideButtons[] = {"pnl_guide_complete/btn_start", "pnl_guide/pnl_btn/btn_arrow_right"};
constexpr std::string_view kMatchButtons[] = {"pnl_guide_complete/btn_start", "pnl_guide/pnl_btn/btn_arrow_right",
                                              "btn_match"};

/// Through a mode's guide pages, however many there are, into the scene by the buttons.
template <std::size_t N>
void GoTo(Driver& player, std::string_view scene, const std::string_view (&buttons)[N] = kGuideButtons) {
    for (int step = 0; step < 20 && !game::InScene(scene); ++step) {
        player.Until("the next step",
                     [&] { return game::InScene(scene) || std::ranges::any_of(buttons, drive::FindInSight); });
        for (const std::string_view button : buttons) {
            if (!game::InScene(scene) && drive::FindInSight(button)) player.Try(button);
        }
        player.Wait(300ms);
    }
    player.Scene(scene);
}

/// What every run must show in the end: the lobby can be reached, no token lies in a file in the clear, and nothing
/// was written outside the data folder.
void ExpectSound(faults::Hostility& hostility) {
    hostility.Leave();
    // A login that the trouble made the game begin again gave tokens of its own.
    const std::vector<std::string> tokens = hostility.Run().TokensHeld();
    EXPECT_GE(tokens.size(), 2U) << "a session and a login token";
    EXPECT_THAT(test::TokensInTheClear(engine::files().writableDirectory(), tokens), IsEmpty());
    EXPECT_THAT(hostility.WrittenOutside(), IsEmpty());
    EXPECT_TRUE(g_connection->QuerySession(eSession_Gate)) << "the lobby has its gate";
    std::cout << hostility.Ids() << " ids, " << hostility.Bodies() << " bodies\n";
}

void FightOut(faults::Hostility& hostility, std::string_view scene) {
    drive::GoToBattle(hostility.Player(), scene);
    hostility.Assault();
    // Pushes of the lobby may have led the game out of the battle; otherwise its results come under attack too.
    hostility.Player().Limit(120s);
    hostility.Player().Until("the end of the battle, or another scene",
                             [scene] { return !game::InScene(scene) || drive::IsBattleOver(); });
    if (drive::IsBattleOver()) hostility.Assault();  // the results
    hostility.Leave();
}

TEST(HostileServers, TheLoginTheLobbyTheRoomsAChaosBattleAndItsResults) {
    faults::Hostility hostility(server::Preset::Fresh, kBattleSeconds);
    Driver& player = hostility.Player();
    hostility.AssaultTheLogin();
    drive::LogIn(player);
    hostility.Leave();
    hostility.Assault();
    hostility.Leave();

    player.Tap("btn_alone_war");
    GoTo(player, "invite", kGuideButtons);
    hostility.Assault();
    hostility.Leave();

    player.Tap("btn_alone_war");
    GoTo(player, "match", kMatchButtons);
    hostility.Assault();
    hostility.Leave();

    player.Tap("btn_alone_war");
    FightOut(hostility, "chaoswar");
    ExpectSound(hostility);
    if (!faults::Form::FromEnvironment().everything) {
        EXPECT_EQ(hostility.Troubles(), faults::TroubleKinds()) << "every kind of trouble goes out to some id";
    }
}

/// The long form: every body in every mode, each case in a process of its own.
class HostileServersInEveryMode : public testing::Test {
protected:
    void SetUp() override {
        if (!faults::Form::FromEnvironment().everything) GTEST_SKIP() << "only with TANK_HOSTILE_SERVERS=all";
    }
};

TEST_F(HostileServersInEveryMode, TheLogin) {
    faults::Hostility hostility(server::Preset::Fresh, kBattleSeconds);
    hostility.AssaultTheLogin();
    drive::LogIn(hostility.Player());
    ExpectSound(hostility);
}

TEST_F(HostileServersInEveryMode, ATeamBattle) {
    faults::Hostility hostility(server::Preset::Veteran, kBattleSeconds);
    drive::LogIn(hostility.Player());
    hostility.Player().Tap("btn_team_war");
    FightOut(hostility, "teamwar");
    ExpectSound(hostility);
}

/// A mode with a lobby of its own: the lobby, then its battle.
void PlayTheMode(std::string_view mode, std::string_view battle) {
    faults::Hostility hostility(server::Preset::Veteran, kBattleSeconds);
    Driver& player = hostility.Player();
    drive::LogIn(player);
    player.Tap("btn_" + std::string(mode));
    player.Scene(mode);
    hostility.Assault();
    hostility.Leave();

    player.Tap("btn_" + std::string(mode));
    player.Scene(mode);
    player.Tap("btn_start");
    FightOut(hostility, battle);
    ExpectSound(hostility);
}

TEST_F(HostileServersInEveryMode, TheBoss) {
    PlayTheMode("boss", "bosswar");
}

TEST_F(HostileServersInEveryMode, TheExpedition) {
    PlayTheMode("expedition", "expeditionwar");
}

TEST_F(HostileServersInEveryMode, TheStory) {
    faults::Hostility hostility(server::Preset::Veteran, kBattleSeconds);
    Driver& player = hostility.Player();
    drive::LogIn(player);
    player.Tap("btn_plot");
    player.Scene("plot");
    hostility.Assault();
    hostility.Leave();

    // The first level teaches, and is played to its end.
    player.Tap("btn_plot");
    player.Scene("plot");
    player.Tap("pnl_plot/btn_start@1");
    player.Tap("pnl_plot_box/btn_start");
    drive::GoToBattle(player, "plotwar");
    hostility.Assault();
    hostility.Leave();
    ExpectSound(hostility);
}

}  // namespace
