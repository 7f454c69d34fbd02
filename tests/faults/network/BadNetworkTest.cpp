#include <gmock/gmock.h>

#include <cstdlib>
#include <set>
#include <span>

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGame.h"
#include "Module/UI/Common/Scenes.h"
#include "engine/base/Clock.h"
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
// and nothing written outside its data folder. A battle that the trouble meets under way or loading must go on, or
// learn from a server that has forgotten it that it is over.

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
/// A battle that goes on through a lost gate is judged no sooner than this after the loss, so that what it already
/// showed does not pass for its going on.
constexpr std::chrono::milliseconds kGoingOnAfter = 1s;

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

long long BattleId() {
    const IObject* battle = g_game->GetBattle();
    return battle ? battle->GetID() : 0;
}

/// Whether the battle's end has come by the game's own clock, so that its last messages are on their way.
bool BattleEnds() {
    const IObject* battle = g_game->GetBattle();
    return battle && engine::wallClockMs() >= battle->GetAttrInt64(dc::battle::end_time);
}

/// What the game did from the trouble on, until its battle showed the results.
struct Aftermath {
    /// Each scene that it showed before them, once a visit.
    std::vector<std::string> scenes;
    /// The battle under way when the trouble struck, 0 while it was loading, and the one that went on after it.
    long long battleBefore = 0;
    long long battleAfter = 0;
    /// Battle connections that reached a server after the trouble.
    int battleConnections = 0;
    /// One of them is the game's battle connection, and where it led: into the battle or the lobby.
    bool rejoined = false;
    std::string ledTo;
    /// The server sent a shot of the host's tank once the battle went on.
    bool hostFired = false;
    /// The battle's results, from its settlement.
    bool results = false;
};

std::ostream& operator<<(std::ostream& out, const Aftermath& after) {
    out << "scenes";
    for (const std::string& scene : after.scenes) out << ' ' << scene;
    return out << "; battle " << after.battleBefore << " then " << after.battleAfter << "; " << after.battleConnections
               << " battle connections, " << (after.rejoined ? "joined again, into " + after.ledTo : "not joined again")
               << "; the host " << (after.hostFired ? "fired" : "never fired") << "; "
               << (after.results ? "results" : "no results");
}

/// A battle that met its trouble while it was under way or loading. A lost gate leaves it be, a lost battle connection
/// is joined again into the same battle, and a server that has forgotten the battle says so to the connection that
/// joins it again, which leads to the lobby.
void ExpectOfTheBattle(Trouble trouble, const Aftermath& after) {
    SCOPED_TRACE(testing::PrintToString(after));
    if (trouble == Trouble::Restart) {
        EXPECT_TRUE(after.rejoined) << "the battle connection joined again once the servers were back";
        EXPECT_EQ(after.ledTo, "main") << "the battle over";
        return;
    }
    if (trouble == Trouble::CutBattle) {
        EXPECT_TRUE(after.rejoined) << "the battle connection joined again";
        EXPECT_EQ(after.ledTo, "chaoswar") << "the battle entered again";
    } else {
        EXPECT_EQ(after.battleConnections, 0) << "the battle connection left alone";
    }
    EXPECT_NE(after.battleAfter, 0) << "the battle going on";
    if (after.battleBefore != 0) {
        EXPECT_EQ(after.battleAfter, after.battleBefore) << "the same battle";
    }
    // No new road to a battle: a lost gate sends the match room to the lobby, and the battle's information comes
    // there.
    std::vector<std::string> onTheWay = {"match", "chaoswar"};
    if (trouble == Trouble::CutGate) onTheWay.emplace_back("main");
    EXPECT_THAT(after.scenes, testing::Each(testing::AnyOfArray(onTheWay))) << "no other way into the battle";
    const auto battle = std::ranges::find(after.scenes, "chaoswar");
    EXPECT_THAT(std::vector(battle, after.scenes.end()), testing::Each(testing::Eq("chaoswar")))
        << "the battle scene until the results";
    EXPECT_TRUE(after.hostFired) << "the host's tank playing";
    EXPECT_TRUE(after.results) << "the battle's own end";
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
        // A battle that is to go on through its trouble is waited for: a player who began again would find another.
        const bool loadingGoesOn =
            m_trouble && m_trouble->first == Step::Loading && m_trouble->second != Trouble::Restart;
        GoTo(
            "the battle", [] { return game::InScene("chaoswar") && game::Host(); }, !loadingGoesOn);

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

    /// Files of the game and its server that hold a session or login token that the game held.
    std::vector<std::string> FilesWithToken() const {
        // A login begun again after the trouble gave tokens of its own.
        const std::vector<std::string> tokens = m_run.TokensHeld();
        EXPECT_GE(tokens.size(), 2U) << "a session and a login token to look for";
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
        if (m_struck) Watch();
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
        m_after.battleBefore = BattleId();
        m_battleConnectionsBefore = m_proxy.Accepted(Proxy::kBattle);
        m_struckMs = engine::wallClockMs();
        for (const IObject* shot : drive::BattleObjects(dc::battle::kBulletTable)) m_shotsBefore.insert(shot->GetID());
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

    /// Notes what the game does about its battle after the trouble, until the battle's results are in sight.
    void Watch() {
        m_after.results = m_after.results || drive::IsBattleOver() || drive::FindInSight("pnl_datacount");
        if (m_after.results) return;
        if (const tcore::ISceneLayer* layer = game::CurrentLayer(); layer && layer != m_layer) {
            m_layer = layer;
            m_after.scenes.emplace_back(layer->GetSceneName());
            if (m_after.rejoined && m_after.ledTo.empty() && (game::InScene("main") || game::InScene("chaoswar")))
                m_after.ledTo = layer->GetSceneName();
        }
        m_after.battleConnections = m_proxy.Accepted(Proxy::kBattle) - m_battleConnectionsBefore;
        if (m_after.battleConnections > 0 && Connected(eSession_Battle)) m_after.rejoined = true;
        const bool gateLostAWhile =
            m_trouble->second == Trouble::CutGate && engine::wallClockMs() >= m_struckMs + kGoingOnAfter.count();
        const bool mended = gateLostAWhile || m_after.rejoined;
        if (mended && !m_after.battleAfter && game::InScene("chaoswar") && game::Host() &&
            !game::CurrentLayer()->IsLoading())
            m_after.battleAfter = BattleId();
        if (m_after.battleAfter && !m_after.hostFired) {
            const std::vector<IObject*> shots = drive::BattleObjects(dc::battle::kBulletTable);
            // A shot still in flight from before the trouble says nothing of what came after it.
            m_after.hostFired = std::ranges::any_of(shots, [this](const IObject* shot) {
                return shot->GetAttrInt64(dc::bullet::caster) == game::HostId() &&
                       !m_shotsBefore.contains(shot->GetID());
            });
        }
    }

    /// Goes on towards the battle until the condition holds, as a player would: a notice is acknowledged, and a step
    /// that was cut short begins again from the lobby, unless it may not.
    void GoTo(std::string_view what, const std::function<bool()>& arrived, bool mayBeginAgain = true) {
        constexpr int kMostSteps = 40;
        static constexpr std::string_view kWays[] = {"pnl_box/btn_yes", "pnl_guide_complete/btn_start",
                                                     "pnl_guide/pnl_btn/btn_arrow_right", "btn_match", "btn_alone_war"};
        const std::span<const std::string_view> ways = mayBeginAgain ? kWays : std::span(kWays).first(1);
        const auto way = [ways]() -> std::string_view {
            if (game::CurrentLayer()->IsLoading()) return {};
            const auto button = std::ranges::find_if(ways, drive::FindInSight);
            return button == ways.end() ? "" : *button;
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
        if (m_struck && (m_trouble->first == Step::Loading || m_trouble->first == Step::Battle)) {
            Watch();
            ExpectOfTheBattle(m_trouble->second, m_after);
        }
        if (!game::InScene("main")) drive::PassResults(m_player, "main");
        drive::SettleLobby(m_player);
        m_player.Until("the gate", [] { return Connected(eSession_Gate); });
        GoTo("a team room again", [] { return game::InScene("invite") || game::InScene("match"); });
    }

    std::optional<std::pair<Step, Trouble>> m_trouble;
    std::function<bool()> m_strikes;
    bool m_struck = false;
    std::optional<long long> m_serversBackMs;
    int m_battleConnectionsBefore = 0;
    long long m_struckMs = 0;
    std::set<long long> m_shotsBefore;
    const tcore::ISceneLayer* m_layer = nullptr;
    Aftermath m_after;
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
