#include <gmock/gmock.h>

#include <cstdlib>

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUILogin.h"
#include "Module/UI/Common/Scenes.h"
#include "engine/base/Clock.h"
#include "engine/io/Settings.h"
#include "server/Server.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Pilot.h"
#include "tests/drive/Sight.h"
#include "tests/faults/network/Proxy.h"
#include "tests/support/Surroundings.h"

// The whole road of a game, from the boot through a chaos battle back to the lobby, over a slow network that
// passes bytes on in dribbles, and with a connection cut or the servers restarted at one step of it. Whatever
// happens, the game must come back to a lobby that can be played from, with no failed check, no token in its files
// and nothing written outside its data folder.

namespace {

using namespace std::chrono_literals;
using faults::Proxy;

/// The places on the road where trouble strikes.
enum class Step { Login, Lobby, TeamRoom, Matching, Loading, Battle, Settlement };
/// What goes wrong there.
enum class Trouble { None, CutLogin, CutGate, CutBattle, Restart };

/// Long enough for a few seconds of fighting, and for a connection that was cut in them to come back in time.
constexpr int kBattleSeconds = 15;
/// Long enough for a gate or a battle connection to be retried a good many times.
constexpr std::chrono::milliseconds kServersAway = 2s;

std::string NameOf(Step step) {
    constexpr const char* kNames[] = {"Login", "Lobby", "TeamRoom", "Matching", "Loading", "Battle", "Settlement"};
    return kNames[static_cast<int>(step)];
}

std::string NameOf(Trouble trouble) {
    constexpr const char* kNames[] = {"None", "CutLogin", "CutGate", "CutBattle", "Restart"};
    return kNames[static_cast<int>(trouble)];
}

bool Connected(eSessionType type) {
    return g_connection && g_connection->QuerySession(type);
}

/// Whether the battle's end has come by the game's own clock, so that its last messages are on their way.
bool BattleEnds() {
    const IObject* battle = g_game->GetBattle();
    return battle && engine::wallClockMs() >= battle->GetAttrInt64(dc::battle::end_time);
}

class Road {
public:
    explicit Road(std::optional<std::pair<Step, Trouble>> trouble)
        : m_trouble(trouble), m_proxy({}, 11), m_run(Options()), m_player(m_run.Player()), m_pilot(m_player) {
        m_proxy.Aim(m_run.Server().Listening());
        m_player.Limit(40s);
    }

    /// The whole road, with the trouble where it belongs.
    void Travel() {
        // The login connection is up only until it has named the gate.
        At(Step::Login,
           [this] { return Connected(m_trouble->second == Trouble::CutLogin ? eSession_Login : eSession_Gate); });
        drive::LogIn(m_player);
        At(Step::Lobby);

        GoTo("the team room", [] { return game::InScene("invite"); });
        At(Step::TeamRoom);
        GoTo("the match room", [] { return game::InScene("match"); });
        At(Step::Matching);
        GoTo("the battle connection", [] { return Connected(eSession_Battle); });
        At(Step::Loading);
        GoTo("the battle", [] { return game::InScene("chaoswar") && game::Host(); });

        m_pilot.Press(engine::Key::Space);
        const long long fighting = engine::wallClockMs();
        m_pilot.FightUntil("a while of fighting", [fighting] {
            return engine::wallClockMs() > fighting + kFightingMs || drive::IsBattleOver();
        });
        At(Step::Battle);
        m_pilot.FightUntil("the end of the battle",
                           [] { return BattleEnds() || drive::IsBattleOver() || game::InScene("main"); });
        At(Step::Settlement);
        Finish();
    }

    /// Whether the trouble came where it belonged; a road without one is always true.
    bool TroubleStruck() const { return !m_trouble || m_struck; }
    std::vector<std::string> FailedChecks() const { return m_run.FailedChecks(); }
    std::vector<std::string> WrittenOutside() const { return m_surroundings.WrittenOutside(); }

    /// Files of the game and its server that hold the session or the login token as they stand.
    std::vector<std::string> FilesWithToken() const {
        const std::vector<std::string> tokens = {g_gamedata->GetAccountInfo().token.c_str(),
                                                 engine::settings().secret(game::kLoginTokenSetting)};
        for (const std::string& token : tokens) EXPECT_FALSE(token.empty()) << "a token to look for";
        return test::TokensInTheClear(m_run.DataFolder(), tokens);
    }

private:
    static constexpr long long kFightingMs = 5'000;

    drive::RunOptions Options() {
        drive::RunOptions options;
        options.data = m_surroundings.Data();
        options.server = {.battleSeconds = kBattleSeconds, .seed = 5, .announced = m_proxy.Ports()};
        options.pump = [this] { Pump(); };
        return options;
    }

    /// Between the frames, so that trouble can strike in the middle of a step of the driver.
    void Pump() {
        m_proxy.Pump();
        if (m_strikes && m_strikes()) {
            m_strikes = nullptr;
            Strike();
        }
        if (m_serversBackMs && engine::wallClockMs() >= *m_serversBackMs) {
            m_serversBackMs.reset();
            m_run.RestartServer();
            m_proxy.Aim(m_run.Server().Listening());
            m_proxy.Admit();
        }
    }

    /// The trouble strikes at this step, as soon as the condition holds.
    void At(
        Step step, std::function<bool()> when = [] { return true; }) {
        if (m_trouble && m_trouble->first == step) m_strikes = std::move(when);
    }

    void Strike() {
        m_struck = true;
        switch (m_trouble->second) {
            case Trouble::None: break;
            case Trouble::CutLogin: m_proxy.Cut(Proxy::kLogin); break;
            case Trouble::CutGate: m_proxy.Cut(Proxy::kGate); break;
            case Trouble::CutBattle: m_proxy.Cut(Proxy::kBattle); break;
            case Trouble::Restart:
                m_proxy.Refuse();
                m_run.StopServer();
                m_serversBackMs = engine::wallClockMs() + kServersAway.count();
                break;
        }
    }

    /// Goes on towards the battle until the condition holds, as a player would: a notice is acknowledged, and a step
    /// that was cut short begins again from the lobby.
    void GoTo(std::string_view what, const std::function<bool()>& arrived) {
        constexpr int kMostSteps = 40;
        static constexpr std::string_view kWays[] = {"pnl_box/btn_yes", "pnl_guide_complete/btn_start",
                                                     "pnl_guide/pnl_btn/btn_arrow_right", "btn_match", "btn_alone_war"};
        const auto way = []() -> std::string_view {
            if (game::CurrentLayer()->IsLoading()) return {};
            const auto* button = std::ranges::find_if(kWays, drive::FindInSight);
            return button == std::end(kWays) ? "" : *button;
        };
        for (int steps = 0; steps < kMostSteps && !arrived(); ++steps) {
            m_player.Until(what, [&] { return arrived() || !way().empty(); });
            if (!arrived()) m_player.Try(way());
            m_player.Wait(300ms);
        }
        m_player.Until(what, arrived);
    }

    /// Through whatever is left of the battle and its results into the lobby, which must then work.
    void Finish() {
        m_player.Until("the results or the lobby", [] { return drive::IsBattleOver() || game::InScene("main"); });
        if (!game::InScene("main")) drive::PassResults(m_player, "main");
        drive::SettleLobby(m_player);
        m_player.Until("the gate", [] { return Connected(eSession_Gate); });
        GoTo("a team room again", [] { return game::InScene("invite") || game::InScene("match"); });
    }

    std::optional<std::pair<Step, Trouble>> m_trouble;
    std::function<bool()> m_strikes;
    bool m_struck = false;
    std::optional<long long> m_serversBackMs;
    test::Surroundings m_surroundings;
    Proxy m_proxy;
    drive::GameRun m_run;
    drive::Driver& m_player;
    drive::Pilot m_pilot;
};

void Expect(Road& road) {
    EXPECT_TRUE(road.TroubleStruck());
    EXPECT_THAT(road.FailedChecks(), testing::IsEmpty());
    EXPECT_THAT(road.FilesWithToken(), testing::IsEmpty());
    EXPECT_THAT(road.WrittenOutside(), testing::IsEmpty());
}

// What CI runs: the road once through the weather, and a sample of the troubles.

TEST(BadNetwork, TheRoadGoesThroughDelaysAndDribbles) {
    Road road(std::nullopt);
    road.Travel();
    Expect(road);
}

using Troubles = std::tuple<Step, Trouble>;

class BadNetworkSample : public testing::TestWithParam<Troubles> {};

TEST_P(BadNetworkSample, TheGameComesBack) {
    Road road(std::pair(std::get<0>(GetParam()), std::get<1>(GetParam())));
    road.Travel();
    Expect(road);
}

std::string CaseName(const testing::TestParamInfo<Troubles>& info) {
    return NameOf(std::get<1>(info.param)) + "At" + NameOf(std::get<0>(info.param));
}

INSTANTIATE_TEST_SUITE_P(BadNetwork, BadNetworkSample,
                         testing::Values(Troubles{Step::Login, Trouble::CutLogin},
                                         Troubles{Step::TeamRoom, Trouble::CutGate},
                                         Troubles{Step::Battle, Trouble::CutBattle},
                                         Troubles{Step::Battle, Trouble::Restart}),
                         CaseName);

// The long form: every trouble at every step. A login connection exists only before the gate is named, a battle
// connection only from the loading on.

class EveryTrouble : public BadNetworkSample {};

TEST_P(EveryTrouble, TheGameComesBack) {
    Road road(std::pair(std::get<0>(GetParam()), std::get<1>(GetParam())));
    road.Travel();
    Expect(road);
}

std::vector<Troubles> AllTroubles() {
    std::vector<Troubles> all;
    for (int step = 0; step <= static_cast<int>(Step::Settlement); ++step) {
        for (const Trouble trouble : {Trouble::CutLogin, Trouble::CutGate, Trouble::CutBattle, Trouble::Restart}) {
            if (trouble == Trouble::CutLogin && step != static_cast<int>(Step::Login)) continue;
            if (trouble == Trouble::CutBattle && step < static_cast<int>(Step::Loading)) continue;
            all.emplace_back(static_cast<Step>(step), trouble);
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Long, EveryTrouble, testing::ValuesIn(AllTroubles()), CaseName);

}  // namespace
