#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "Core/timer/TimerMgr.h"
#include "Module/Common/BattleObjects.h"
#include "Module/DCCenter/DCCenter.h"
#include "Module/Fsm/Fsm.h"
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/ITable.h"
#include "Proto/ProtocolID.pb.h"
#include "server/accounts/Accounts.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Pilot.h"
#include "tests/drive/Sight.h"

namespace {

using namespace std::chrono_literals;
using drive::Driver;
using drive::IsBattleOver;
using testing::IsEmpty;

constexpr int kTutorialLevel = 101;
constexpr int kBattleSeconds = 45;
constexpr int kBattlesInARow = 3;

/// Where a timer was started, from the game's own folders down.
std::string Source(std::string_view file, int line) {
    const size_t classes = file.rfind("Classes/");
    if (classes != std::string_view::npos) file.remove_prefix(classes + std::string_view("Classes/").size());
    return std::string(file) + ":" + std::to_string(line);
}

/// What lives of battles at one moment, each thing described so that a failure names it.
struct Remains {
    using TimerId = std::tuple<const void*, int, long long>;

    std::set<std::string> objects;
    std::set<long long> machines;
    std::map<TimerId, std::string> timers;

    static Remains Now() {
        Remains now;
        for (const IObject* object : static_cast<game::DCCenter*>(g_dccenter)->Objects()) {
            now.objects.insert(std::string(object->GetName()) + " " + std::to_string(object->GetID()));
        }
        for (const long long id : static_cast<game::Fsm*>(g_fsm)->MachineIds()) now.machines.insert(id);
        const auto* timers = static_cast<const tcore::TimerMgr*>(tcore::TimerMgr::GetInstance());
        for (const auto& [identity, file, line] : timers->LiveTimers()) {
            now.timers[{identity.owner, identity.id, identity.context.Value()}] =
                Source(file, line) + " id " + std::to_string(identity.id);
        }
        return now;
    }

    /// The timers that were not there before.
    std::vector<std::string> TimersSince(const Remains& before) const {
        std::vector<std::string> added;
        for (const auto& [id, started] : timers) {
            if (!before.timers.contains(id)) added.push_back(started);
        }
        return added;
    }

    bool HasTimerFrom(std::string_view folder) const {
        return std::ranges::any_of(timers, [folder](const auto& timer) { return timer.second.starts_with(folder); });
    }
};

void ExpectNothingLeftSince(const Remains& before) {
    const Remains now = Remains::Now();
    EXPECT_THAT(now.objects, IsEmpty()) << "objects of the data centre";
    EXPECT_THAT(now.machines, IsEmpty()) << "state machines";
    EXPECT_THAT(now.TimersSince(before), IsEmpty()) << "timers";
    for (const auto& [skill, config] : g_config->GetAllSkillConfig()) {
        EXPECT_FALSE(g_component->QueryJoyButton(skill)) << "the button of skill " << skill;
    }
}

bool AnyTankHasABuff() {
    return std::ranges::any_of(drive::BattleObjects(dc::battle::kPlayerTable), [](const IObject* tank) {
        const ITable* buffs = tank->FindTable(dc::player::kBuffTable);
        return buffs && buffs->RowCount() > 0;
    });
}

/// What a battle has shown of itself so far.
struct Busyness {
    bool bullets = false;
    bool buffs = false;
    bool skillEffects = false;

    void Note() {
        bullets = bullets || !drive::BattleObjects(dc::battle::kBulletTable).empty();
        buffs = buffs || AnyTankHasABuff();
        skillEffects = skillEffects || Remains::Now().HasTimerFrom("Module/Skill/");
    }
    bool All() const { return bullets && buffs && skillEffects; }
};

const IObject* NearestPickUp() {
    const engine::Vec2 here = game::PositionOf(game::Host());
    const auto distance = [here](const IObject* item) {
        const engine::Vec2 there = game::PositionOf(item);
        return std::hypot(there.x - here.x, there.y - here.y);
    };
    return std::ranges::min(drive::BattleObjects(dc::battle::kPropTable), {}, distance);
}

/// Drives to the nearest pick-up until somebody has taken it. One across the map may cost the whole battle, since the
/// pilot does not fight on the way.
void TakeAPickUp(drive::Pilot& pilot, Driver& player, Busyness& busy) {
    player.Until("a pick-up", [] { return !drive::BattleObjects(dc::battle::kPropTable).empty(); });
    const IObject* item = NearestPickUp();
    const long long id = item->GetID();
    pilot.DriveUntil("the pick-up taken", game::PositionOf(item), [&busy, id] {
        busy.Note();
        return !g_dccenter->FindObject(id) || IsBattleOver();
    });
    EXPECT_FALSE(IsBattleOver()) << "the battle ended before the pick-up was taken";
}

/// Plays a battle to its end in the way of a ranked one, and returns to the lobby.
void PlayARankedBattle(Driver& player) {
    drive::Pilot pilot(player);
    player.Tap("btn_alone_war");
    drive::GoToBattle(player, "chaoswar");
    player.Limit(60s);
    Busyness busy;
    TakeAPickUp(pilot, player, busy);
    pilot.FightUntil("the end of the battle", [&busy] {
        busy.Note();
        return IsBattleOver();
    });
    EXPECT_TRUE(busy.bullets) << "no bullet flew";
    EXPECT_TRUE(busy.buffs) << "no buff was on";
    EXPECT_TRUE(busy.skillEffects) << "no skill was shown";
    drive::PassResults(player, "main");
    drive::SettleLobby(player);
    player.Wait(1s);
}

/// Battles in a row that end alike, after each of which nothing of a battle may be left, nor may a later one find
/// anything of those before.
void PlayBattlesInARow(Driver& player, const std::function<void(Driver&)>& play) {
    drive::SettleLobby(player);
    player.Wait(1s);
    const Remains before = Remains::Now();
    for (int battle = 1; battle <= kBattlesInARow; ++battle) {
        play(player);
        SCOPED_TRACE("after battle " + std::to_string(battle));
        ExpectNothingLeftSince(before);
    }
}

/// A veteran. The game's modules live as long as the process, so the game starts once in a test.
class BattleRemainsFlow : public testing::Test {
protected:
    void Play(void (*play)(Driver& player)) {
        drive::GameRun run({.data = m_data.Path(),
                            .server = {.preset = server::Preset::Veteran, .battleSeconds = kBattleSeconds, .seed = 5}});
        drive::LogIn(run.Player());
        play(run.Player());
        EXPECT_THAT(run.FailedChecks(), IsEmpty());
    }

    test::TempDir m_data;
};

TEST_F(BattleRemainsFlow, ARankedBattleThatEndsLeavesNothing) {
    Play([](Driver& player) { PlayBattlesInARow(player, PlayARankedBattle); });
}

TEST_F(BattleRemainsFlow, ASettlementWithoutAnEndLeavesNothing) {
    Play([](Driver& player) {
        // As a server would that settles the battle without saying first that it has ended.
        g_connection->UnRegister(SERVER_GAME_END_PUSH);
        PlayBattlesInARow(player, PlayARankedBattle);
    });
}

void QuitAStoryLevel(Driver& player) {
    player.Tap("btn_plot");
    player.Scene("plot");
    player.Tap("pnl_plot/btn_start@2");
    player.Tap("pnl_plot_box/btn_start");
    drive::GoToBattle(player, "plotwar");
    Busyness busy;
    drive::Pilot(player).FightUntil("a busy battle", [&busy] {
        busy.Note();
        return busy.bullets && busy.skillEffects;
    });
    player.Tap("btn_quit");
    player.Tap("btn_yes");
    player.Scene("plot");
    player.Tap("btn_back");
    drive::SettleLobby(player);
    player.Wait(1s);
}

TEST_F(BattleRemainsFlow, AStoryLevelThatIsQuitLeavesNothing) {
    // The tutorial's level cannot be quit, so the account is made in a first start and the level booked as won.
    EXPECT_EXIT(
        {
            Play([](Driver&) {});
            std::_Exit(HasFailure());
        },
        testing::ExitedWithCode(0), "");
    {
        server::Accounts accounts({.resources = test::BuildDir() / "res", .data = m_data.Path() / "server"});
        server::AccountId player = 0;
        accounts.ForEach([&player](const server::Account& account) { player = account.id; });
        ASSERT_TRUE(accounts.Update(player, [](server::Account& account) { account.storyStars[kTutorialLevel] = 3; }));
    }
    Play([](Driver& player) { PlayBattlesInARow(player, QuitAStoryLevel); });
}

}  // namespace
