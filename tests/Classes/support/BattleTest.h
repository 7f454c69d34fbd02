#pragma once

#include <vector>

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/ITank.h"
#include "Proto/Framework.pb.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "engine/base/Clock.h"
#include "tests/Classes/support/FakeGameServer.h"
#include "tests/Classes/support/GameTest.h"

namespace test {

/// What a test says of a tank in a battle.
struct TankSetup {
    long long id = 0;
    engine::Vec2 position = {};
    int group = 2;
    int tankId = 101;
    ePlayerType type = ePlayerType::player;
    int angle = 0;
    float hp = 1000;  ///< of 1000
    int score = 0;
};

/// The game, logged in, with the test as its battle server.
///
///     Start({kHostSetup, {.id = 2, .position = {1400, 1000}}});
///     m_server.Send(SERVER_DEATH_PUSH, push);
///     EXPECT_EQ(g_fsm->CurrentState(2), kStateDeath);
class BattleTest : public GameTest {
protected:
    static constexpr long long kBattleId = 500;
    static constexpr long long kHostId = 90'100;
    static constexpr int kHostGroup = 1;
    static constexpr TankSetup kHostSetup{.id = kHostId, .position = {1000, 1000}, .group = kHostGroup};
    /// Every tank's, in map units a second; and its energy, which is full.
    static constexpr float kSpeed = 300;
    static constexpr int kEnergy = 100;
    static constexpr int kBattleMs = 300'000;
    /// Ground without obstacles, in the corner of the rampart: there are walls along its left and its bottom.
    static constexpr engine::Rect kField{{480, 480}, {1440, 1440}};

    void SetUp() override;

    static oObject Snapshot(const TankSetup& tank);
    /// Adds an attribute, or overrides it.
    static void Set(oObject& snapshot, const dc::layout& attribute, double value);
    /// A battle on map 1 that begins now. The host knows all skills of its tank.
    static oSERVER_GAME_INFO Info(const std::vector<TankSetup>& tanks, eMatchType type = eMatchType::single);

    /// Connects unless the game is connected, sends the information, and runs until the battle is on screen.
    void Start(const oSERVER_GAME_INFO& info);
    void Start(const std::vector<TankSetup>& tanks = {kHostSetup}) { Start(Info(tanks)); }
    void AwaitBattle();

    /// Pushes, each handled by the time it returns.
    void PushMove(long long id, eState state, engine::Vec2 position, int angle);
    void PushDeath(long long victim, long long killer);
    void PushRelive(long long id, engine::Vec2 position);
    void PushMonster(const TankSetup& tank);

    /// An attribute push that says what the tank has already.
    static oSERVER_ATTR_CHANGE_PUSH Unchanged(long long id);

    /// Null without the object or its view.
    static ITank* ViewOf(long long id);
    static engine::Vec2 PositionOf(long long id);

    /// From now on, these events are noted in order for `TakeEvents`.
    void Watch(const std::vector<int>& events);
    std::vector<int> TakeEvents();

    FakeGameServer m_server{*this};

private:
    std::vector<int> m_events;
};

}  // namespace test
